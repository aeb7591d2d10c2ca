/*
 * Picks the scratch games out of a game list, orders them by price, and pairs each prize row with
 * the numbers drawn under its `prize_no`.
 */
#include "games/scratch/scratch_rules.h"

#include "state/catalogue.h"
#include "wire/text.h"

namespace vesk::scratch {

std::vector<int> cardsByPrice(std::span<const wire::lottery> games) {
    std::vector<int> cards;
    for (int position = 0; position < std::ssize(games); ++position)
        if (games[position].lt_type == Globals::LTTYPE_SCRATCH)
            cards.push_back(position);
    // Cards of equal price keep their order in the game list, as the sort is stable.
    std::ranges::stable_sort(cards, {}, [&](int position) { return games[position].max_rate; });
    return cards;
}

std::string cardName(const wire::lottery& game) {
    // An empty name has no first character to skip, so it is caught before the pointer moves on.
    return game.lt_name.empty() ? "" : wire::trimmed(game.lt_name.c_str() + 1);
}

std::vector<PrizeLevel> prizeLevels(const wire::PayoutScheme& scheme, std::span<const wire::Draw> draws) {
    std::vector<PrizeLevel> levels;
    for (const wire::trdb_win_struct_detail& prize : scheme.rows) {
        PrizeLevel& level = levels.emplace_back(PrizeLevel{prize.win_amt});
        for (const wire::Draw& draw : draws)
            for (const wire::ser_drresult_dtls& result : draw.details)
                if (result.prize_no == prize.prize_no)
                    level.numbers.push_back(wire::trimmed(result.t_no));
        std::ranges::reverse(level.numbers);
    }
    std::ranges::reverse(levels);
    return levels;
}

bool wins(std::string_view scratchNumber, std::string_view drawn) {
    // Every text ends with the empty one, so a blank number must be ruled out first. 4711 wins on
    // 11, not on 47.
    return !drawn.empty() && scratchNumber.ends_with(drawn);
}

} // namespace vesk::scratch
