#pragma once

#include "state/round.h"
#include "wire/sale.h"

namespace vesk {

/// The rules of a game in which digit wheels draw a number, and bets name some of its digits.
struct NumberRules {
    /// One kind of bet, with a spot for each value of its digits.
    struct Board {
        std::string name;
        int digits = 1;
        /// The drawn number is divided by this before its last `digits` digits are compared.
        int divisor = 1;
        /// Its bet code: "#" for the bet's digits, "r" for a filler digit, "RR" for a two-digit filler.
        std::string code;
        /// The first character of its lines in a sale reply; 0 where the lines have none.
        char replyKind = 0;
        int limitColumn = 0;
        int payRow = 0;
        /// Refuses a double-up that would pass the maximum.
        std::string doubledTooHigh;
        /// Stands before the number in a ticket's detail.
        std::string detailPrefix;

        int spots() const;
        int winner(int number) const { return number / divisor % spots(); }
    };

    struct Result {
        int number = 0;
        int multiplier = 1;
    };

    /// In the order of the sale. Spots are numbered through all boards.
    std::vector<Board> boards;
    /// Games that share their pays share this name.
    std::string paysName;
    /// The number of wheels.
    int digits = 1;
    bool jackpot = false;
    /// The drawn number is the first character of the result text rather than all of it.
    bool readsFirstCharacter = false;

    int spotCount() const { return firstSpot(static_cast<int>(boards.size())); }
    int firstSpot(int board) const;
    int boardOf(int spot) const;

    /// With fresh fillers.
    std::string betCode(int spot) const;
    /// `tupple` is the bet's board and `nballs` its number.
    std::optional<Globals::SoldBet> readLine(const wire::sale_result_detail& line) const;

    /// The line that the result list keeps of a broadcast; nothing when it cannot be read.
    std::optional<wire::ser_drresult_dtls> entryOf(const wire::Draw& draw) const;
    std::optional<Result> resultOf(const wire::ser_drresult_dtls& entry) const;
    /// One on each board.
    std::vector<int> winningSpots(int number) const;
    std::vector<int> digitsOf(int number) const;
};

} // namespace vesk
