#pragma once

#include "wire/pushes.h"

#include <memory>
#include <random>

namespace vesk::house {

using Detail = wire::ser_drresult_dtls;
using Outcome = std::vector<Detail>;
using Chance = std::mt19937;

/// A bet as the terminal sent it.
struct Bet {
    /// The four-character code of a coded bet.
    std::string code;
    /// The four-character texts of a bet on a list of numbers.
    std::vector<std::string> numbers;
    int qty = 0;
};

/// How the reply reports a bet that was booked.
struct Booking {
    std::string match_pattern;
    std::string slno;
    std::string fno;
};

struct Prize {
    double win_amt = 0;
    std::string prize_no;
    std::string nprizes;
    std::string nres;
};

/// How a game is listed.
struct Offer {
    std::string menu;
    std::string name;
    /// Four characters. The draw type's letter completes the game code.
    std::string stem;
    char lt_type = 0;
    std::string drawTypes = "FO";
    int totalno = 0;
    int combination = 0;
    bool isrolling = false;
    /// Seconds between timed draws. A day holds at most 1240 of them.
    int interval = 90;
    double mrp = 1;
    double max_rate = 100;
    std::vector<Prize> scheme;
    /// The prizes are amounts of money, which the price has scaled already, not multiples of the stake.
    bool prizesInMoney = false;
    std::vector<std::string> series;

    enum class Form { Coded, Numbers, Card };
    Form form = Form::Coded;
    /// A ticket is settled as soon as it is sold, against the game's latest draw.
    bool instant = false;
};

/// One game as the house runs it. Nothing here comes from the terminal's own rules, so that the two
/// check each other.
class Rules {
public:
    explicit Rules(Offer offer) : offer_(std::move(offer)) {}
    virtual ~Rules() = default;

    const Offer& offer() const { return offer_; }
    /// What a point or a ticket costs. A game whose prizes are amounts of money scales them with it.
    virtual void setPrice(double price) { offer_.mrp = price; }

    virtual Outcome draw(Chance& chance) const = 0;
    /// Nothing for a bet that the game does not know.
    virtual std::optional<Booking> book(const Bet& bet, Chance& chance) const = 0;
    /// The points or tickets of the bet times what they pay, which the books price as a server does.
    virtual double win(const Bet& bet, const Booking& booking, const Outcome& outcome) const = 0;

    /// The draw as the day's results list it.
    virtual Outcome listed(const Outcome& outcome) const { return outcome; }
    /// Where the day's stakes count this bet, for games that keep them.
    virtual std::optional<int> stakeIndex(const Bet&) const { return std::nullopt; }

protected:
    double pay(std::size_t row) const { return offer_.scheme.at(row).win_amt; }
    Offer& offerToChange() { return offer_; }

private:
    Offer offer_;
};

using Games = std::vector<std::unique_ptr<Rules>>;

/// Every game of the house, in the order of the lobby.
Games allGames();

/// From 0 up to, but not including, `count`.
inline int below(Chance& chance, int count) {
    return std::uniform_int_distribution(0, count - 1)(chance);
}

/// An outcome with one detail for each result text, numbered from 1 as the wheels of a roulette are.
inline Outcome outcomeOf(const std::vector<std::string>& slnos) {
    Outcome outcome;
    for (const std::string& slno : slnos)
        outcome.push_back({.prize_no = " 0", .res_no = std::to_string(outcome.size() + 1), .slno = slno});
    return outcome;
}

} // namespace vesk::house
