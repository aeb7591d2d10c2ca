/*
 * Looks up the open game's bet limits and merges its payout rows into the pays kept for the run.
 */
#include "state/pays.h"

#include "wire/text.h"

namespace vesk::Globals {

int GetLimit(std::string_view text) {
    return wire::parseInt(text).value_or(0);
}

Limit limitOf(int column) {
    if (pays.currentGameLevel < 1 || pays.currentGameLevel > std::ssize(pays.limit))
        return {};
    const wire::olet_lmt& level = pays.limit[pays.currentGameLevel - 1];
    return {GetLimit(level.ld0.at(column)), GetLimit(level.ld1.at(column))};
}

const std::vector<float>& KeptPays::update(const std::string& game, std::size_t rows) {
    std::vector<float>& kept = byGame[game];
    // Grows but never shrinks; rows not yet sent by any scheme read 0.
    kept.resize(std::max(kept.size(), rows));
    for (std::size_t row = 0; row < std::min(rows, pays.scheme.rows.size()); ++row)
        kept[row] = pays.scheme.pay(row);
    return kept;
}

} // namespace vesk::Globals
