/*
 * Draws one card and pays the bet that names it. Bets arrive as a place number but are booked as
 * the card's text, built by the same function as the result, so settling is a plain comparison.
 */
#include "house/games/joker.h"

#include "wire/text.h"

namespace vesk::house {
namespace {

/// One of twelve court cards is drawn. A bet names a card by its place in the series.
class Joker final : public Rules {
public:
    Joker()
        : Rules({.menu = "Wheels",
                 .name = "Joker",
                 .stem = "JOKR",
                 .lt_type = 'J',
                 .totalno = cards,
                 .combination = cards,
                 .scheme = {{10}},
                 .series = {"KQJ", "SHCD"}}) {}

    Outcome draw(Chance& chance) const override { return outcomeOf({cardText(below(chance, cards))}); }

    std::optional<Booking> book(const Bet& bet, Chance&) const override {
        // The code must match in full, two digits and two blanks; anything else is refused.
        for (int place = 0; place < cards; ++place)
            if (bet.code == wire::zeroPadded(place, 2) + "  ")
                return Booking{bet.code, cardText(place)};
        return std::nullopt;
    }

    double win(const Bet& bet, const Booking& booking, const Outcome& outcome) const override {
        return !outcome.empty() && outcome[0].slno == booking.slno ? bet.qty * pay(0) : 0;
    }

private:
    static constexpr int cards = 12;

    // Four suits follow each rank: place 6 is 6 / 4 = 1 and 6 % 4 = 2, giving QC and two blanks.
    std::string cardText(int place) const {
        return {offer().series[0][place / 4], offer().series[1][place % 4], ' ', ' '};
    }
};

} // namespace

void addJoker(Games& games) {
    games.push_back(std::make_unique<Joker>());
}

} // namespace vesk::house
