/*
 * Sells cards with a random six-digit number and pays them by the endings drawn for the day.
 * addScratchCards() turns the table of levels into a card's scheme, row by row, and draw() walks
 * both by the same row, so their order must agree. The prize number then links a drawn ending to
 * its prize in win().
 */
#include "house/games/scratch_cards.h"

#include "wire/text.h"

#include <set>

namespace vesk::house {
namespace {

struct Level {
    int digits;
    std::size_t numbers;
    int timesThePrice;
};
// A level wins with a chance of numbers / 10^digits. The four together return 0.4 + 0.2 + 0.2 +
// 0.1 = 0.9 of the price on average.
constexpr Level levels[]{{1, 2, 2}, {2, 2, 10}, {3, 2, 100}, {4, 1, 1000}};

std::string anyNumber(Chance& chance, int digits) {
    std::string number;
    for (int i = 0; i < digits; ++i)
        number += static_cast<char>('0' + below(chance, 10));
    // Leading zeros stay, so "07" is an ending of its own. The blanks in front only fill the
    // field.
    return wire::rightAligned(number, 8);
}

/// A ticket wins every prize whose number it ends with.
class ScratchCard final : public Rules {
public:
    using Rules::Rules;

    Outcome draw(Chance& chance) const override {
        Outcome outcome;
        for (std::size_t row = 0; row < std::size(levels); ++row) {
            std::set<std::string> drawn;
            // The set drops a number drawn twice, so the loop goes on until a level has its full
            // count of different endings.
            while (drawn.size() < levels[row].numbers)
                drawn.insert(anyNumber(chance, levels[row].digits));
            for (const std::string& number : drawn)
                outcome.push_back({.prize_no = offer().scheme[row].prize_no, .t_no = number});
        }
        return outcome;
    }

    std::optional<Booking> book(const Bet& bet, Chance& chance) const override {
        // A ticket is one card, which is why win() can leave the quantity out.
        return bet.qty == 1 ? std::optional(Booking{.fno = anyNumber(chance, 6)}) : std::nullopt;
    }

    void setPrice(double price) override {
        Offer& offer = offerToChange();
        // The prizes are scaled by the old price, so this must come before mrp changes. Going from
        // 10 to 5 turns a prize of 20 into 10.
        for (Prize& prize : offer.scheme)
            prize.win_amt *= price / offer.mrp;
        offer.mrp = price;
        offer.max_rate = price * 100;
    }

    double win(const Bet&, const Booking& booking, const Outcome& outcome) const override {
        double sum = 0;
        // Prizes add up: at a price of 10, a card ending in 07 wins 20 for a drawn "7" and another
        // 100 for a drawn "07". The blanks have to be trimmed off first, or a short ending would
        // not match.
        for (const Prize& prize : offer().scheme)
            for (const Detail& drawn : outcome)
                if (drawn.prize_no == prize.prize_no && booking.fno.ends_with(wire::trimmed(drawn.t_no)))
                    sum += prize.win_amt;
        return sum;
    }
};

} // namespace

void addScratchCards(Games& games) {
    const auto add = [&](const std::string& name, const char* stem, double price, char hidden = '*') {
        // A terminal does not show the first character of a card's name, whatever it is.
        Offer offer{.menu = "Scratch",
                    .name = hidden + name,
                    .stem = stem,
                    .lt_type = 'X',
                    .drawTypes = "F",
                    .interval = 24 * 3600,
                    .mrp = price,
                    .max_rate = price * 100,
                    .prizesInMoney = true,
                    .form = Offer::Form::Card,
                    .instant = true};
        for (const Level& level : levels)
            offer.scheme.push_back({price * level.timesThePrice, " " + std::to_string(5 - level.digits),
                                    std::to_string(level.numbers), std::to_string(level.digits)});
        games.push_back(std::make_unique<ScratchCard>(std::move(offer)));
    };
    add("Lucky Clover", "CLOV", 10);
    add("Cherry Burst", "CHER", 10);
    add("Cash Rocket", "ROCK", 10);
    add("Pirate Gold", "PIRA", 20);
    add("Diamond Dream", "DIAM", 20);
    add("Royal Riches", "ROYA", 50, ' ');
}

} // namespace vesk::house
