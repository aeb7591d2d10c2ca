/*
 * Puts pays, draws and sold tickets into the form the screens show, taking cards and winner from
 * cards::resultOf() and the verdict from the rules.
 */
#include "games/cards/andar_bahar_rounds.h"

#include "games/cards/andar_bahar_rules.h"
#include "games/cards/card_rounds.h"
#include "state/pays.h"
#include "table/odds.h"

namespace vesk::andar_bahar {

QStringList oddsTexts() {
    QStringList texts;
    for (const Kind kind : {Side, Range, Suit, Colour, Rank})
        texts << oddsText(payOf(kind, Globals::pays.scheme));
    return texts << oddsText(firstCardPay(Globals::pays.scheme));
}

QVariant stripEntryOf(const wire::Draw& draw) {
    const cards::Result result = cards::resultOf(draw);
    return QVariantMap{{"winner", QString(QChar::fromLatin1(result.winner))}, {"card", result.at(0)}};
}

bool wonOnFirstCard(const Globals::history_struct& row) {
    const cards::Result result = cards::resultOf(row);
    // The overload for results is true only for winner A or B, so the code of a rank, suit, colour
    // or range, which begins with a digit, cannot match.
    return wonOnFirstCard(result) && std::ranges::any_of(row.bets, [&](const SoldBet& bet) {
               return bet.series.starts_with(result.winner);
           });
}

} // namespace vesk::andar_bahar
