#include "games/fun/offline_board.h"

#include <QDebug>

namespace vesk {

QString Jackpot_GameManger::TotalBetText() const {
    return book_.total() == 0 ? "0.00" : QString::number(book_.total());
}

void Jackpot_GameManger::apply(const Stakes& changes) {
    book_.apply(changes);
    emit changed();
}

void Jackpot_GameManger::AddBet(int cell) {
    // Balance and limit ask about the chip; the first chip on a cell is lifted to the lower limit
    // afterwards, so a lifted cell may take the total past the balance.
    const int chip = chips_.selected();
    if (chip <= 0)
        qDebug("Please Select Chip");
    else if (book_.total() + chip > balance())
        qDebug("Low Pointes");
    else if (book_[cell] + chip > upperLimit())
        qDebug("you Reahed UpperLimit Is--%d", upperLimit());
    else
        apply({{cell, book_[cell] + chip < lowerLimit() ? lowerLimit() : chip}});
}

void Jackpot_GameManger::MinusBet(int cell) {
    if (book_[cell] - chips_.selected() < lowerLimit())
        qDebug("Lower Limit Is reached");
    else
        apply({{cell, -chips_.selected()}});
}

void Jackpot_GameManger::Play() {
    for (const auto [cell, amount] : book_.placed())
        qDebug("%d ----Bet---- %d", cell, amount);
    book_.rememberAsLastBet();
    Clear();
}

void Jackpot_GameManger::Clear() {
    if (!book_.lastBet().empty()) {
        lastBetEnabled_ = true;
        doubleUpEnabled_ = false;
    }
    book_.clear();
    emit changed();
}

void Jackpot_GameManger::LastBet() {
    Clear();
    if (book_.lastBet().empty()) {
        qDebug("No Last Bet Aviable");
        return;
    }
    lastBetEnabled_ = false;
    doubleUpEnabled_ = true;
    // Neither balance nor limits ever change, so what fitted once fits again.
    apply(book_.lastBet());
}

void Jackpot_GameManger::DoubleUp() {
    const Stakes doubling = book_.doublingOfLastBet();
    if (book_.total() + sumOf(doubling) > balance()) {
        qDebug("Low Balence");
        return;
    }
    for (const Stake& change : doubling) {
        if (2 * change.amount > upperLimit())
            qDebug("Upper Limit Is Reached");
        else
            apply({change});
    }
}

} // namespace vesk
