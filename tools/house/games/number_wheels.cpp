/*
 * Runs the wheel games from one class, driven by masks over a four-character code.
 * addNumberWheels() gives a game its offer, its result pattern and its kinds of bet. draw() fills
 * the pattern with digits, book() refuses a code that fits no kind, and win() compares the drawn
 * digits with the code where the mask has "#". A jackpot multiplier travels as the number of equal
 * rows in the outcome, so win() reads it back from the outcome's size.
 */
#include "house/games/number_wheels.h"

#include "wire/text.h"

namespace vesk::house {
namespace {

/// Every wheel game is a row of digits, and a bet names some of them.
class NumberWheel final : public Rules {
public:
    /// `mask` has one character for each of the code's four: "#" must equal the result's character at
    /// that place, "?" is a filler digit, and any other stands for itself.
    struct Kind {
        std::string mask;
        // The argument for pay(), so the order of a game's scheme must match it: in Triple Chance
        // row 0 holds the 9 for one digit and row 2 the 900 for three.
        std::size_t payRow;
    };

    /// `result` is the result text with a "#" for each drawn digit.
    NumberWheel(Offer offer, std::string result, std::vector<Kind> kinds, bool jackpot)
        : Rules(std::move(offer)), result_(std::move(result)), kinds_(std::move(kinds)), jackpot_(jackpot) {}

    Outcome draw(Chance& chance) const override {
        std::string slno = result_;
        for (char& place : slno)
            if (place == '#')
                place = static_cast<char>('0' + below(chance, 10));
        return jackpotOutcome(slno, jackpot_ ? drawMultiplier(chance) : 1);
    }

    std::optional<Booking> book(const Bet& bet, Chance&) const override {
        const Kind* kind = kindOf(bet);
        if (!kind)
            return std::nullopt;
        // Where a code begins with its kind, the server counts the kinds from 1.
        std::string slno = bet.code;
        // The code "2047" is booked as "3047". Where the mask begins with "#", the first character
        // is the digit played and must stay as it is.
        if (kind->mask[0] != '#')
            ++slno[0];
        return Booking{bet.code, slno};
    }

    double win(const Bet& bet, const Booking&, const Outcome& outcome) const override {
        // Relies on book() having accepted the bet, since kindOf() returns null for a code that
        // fits no kind.
        const Kind& kind = *kindOf(bet);
        for (std::size_t i = 0; i < kind.mask.size(); ++i)
            if (kind.mask[i] == '#' && (outcome.empty() || outcome[0].slno[i] != bet.code[i]))
                return 0;
        return bet.qty * pay(kind.payRow) * (jackpot_ ? static_cast<double>(outcome.size()) : 1);
    }

    Outcome listed(const Outcome& outcome) const override { return listedJackpot(outcome); }

private:
    const Kind* kindOf(const Bet& bet) const {
        const auto fits = [](char mask, char code) {
            return mask == '#' || mask == '?' ? code >= '0' && code <= '9' : mask == code;
        };
        // The lengths must match too, and a blank in a mask demands a blank in the code, so "7"
        // followed by three blanks is a single bet and "7" alone is none.
        for (const Kind& kind : kinds_)
            if (std::ranges::equal(kind.mask, bet.code, fits))
                return &kind;
        return nullptr;
    }

    std::string result_;
    std::vector<Kind> kinds_;
    bool jackpot_;
};

Offer wheelOffer(std::string name, std::string stem, char lt_type, int totalno, int spots,
                 std::vector<Prize> scheme) {
    return {.menu = "Wheels",
            .name = std::move(name),
            .stem = std::move(stem),
            .lt_type = lt_type,
            .totalno = totalno,
            .combination = spots,
            .scheme = std::move(scheme)};
}

} // namespace

void addNumberWheels(Games& games) {
    const auto add = [&](Offer offer, const char* result, std::vector<NumberWheel::Kind> kinds,
                         bool jackpot) {
        games.push_back(std::make_unique<NumberWheel>(std::move(offer), result, std::move(kinds), jackpot));
    };
    const std::vector<NumberWheel::Kind> triple{{"2??#", 0}, {"1?##", 1}, {"0###", 2}};
    const std::vector<NumberWheel::Kind> single{{"#   ", 0}};
    const std::vector<NumberWheel::Kind> pair{{"2?# ", 0}, {"1#? ", 1}, {"0## ", 2}};

    // The spots add up the codes of the kinds: 10 + 100 + 1000 for one, two and three digits, and
    // 10 + 10 + 100 for the pair.
    add(wheelOffer("Triple Chance", "TRIP", 'C', 1000, 1110, {{9}, {90}, {900}}), "0###", triple, false);
    add(wheelOffer("Triple Jackpot", "TRJP", 'P', 1000, 1110, {{7}, {70}, {700}}), "0###", triple, true);
    add(wheelOffer("Double Chance", "DBJP", 'E', 100, 120, {{7}, {7}, {70}}), "0## ", pair, true);
    add(wheelOffer("Single Target", "SNGL", 'A', 10, 10, {{9}}), "#   ", single, false);
    add(wheelOffer("Single Jackpot", "SNJP", 'O', 10, 10, {{7}}), "#   ", single, true);
}

Outcome jackpotOutcome(const std::string& slno, int multiplier) {
    return outcomeOf(std::vector(multiplier, slno));
}

int drawMultiplier(Chance& chance) {
    // The weights add up to 100, so 82 draws in 100 pay once and 2 pay four times. The mean is
    // 1.27, which makes a 7 worth 8.89 on average, near the 9 of a game without a jackpot.
    return 1 + std::discrete_distribution<int>({82, 11, 5, 2})(chance);
}

Outcome listedJackpot(const Outcome& outcome) {
    if (outcome.empty())
        return {};
    return {{.prize_no = wire::rightAligned(std::to_string(outcome.size() - 1), 2), .slno = outcome[0].slno}};
}

} // namespace vesk::house
