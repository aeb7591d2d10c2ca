#include "games/cards/card_table.h"

#include "state/globals.h"
#include "state/message_box.h"

namespace vesk {
namespace {

ChipTable::Setup withCommonSettings(ChipTable::Setup setup, GameScreen::Settings::LastSeconds lastSeconds) {
    setup.screen.lastSeconds = std::move(lastSeconds);
    setup.screen.levels.asksStatusOfTimedGames = false;
    setup.onlyPlayersStake = true;
    setup.clearsBeforeLastBet = true;
    setup.warnsBelowMinimum = true;
    setup.doubleUpStaysThroughTheSale = true;
    return setup;
}

} // namespace

CardTable::CardTable(Setup setup, Settings::LastSeconds lastSeconds)
    : ChipTable(withCommonSettings(std::move(setup), std::move(lastSeconds))) {}

void CardTable::press(int spot) {
    // Also once the countdown has closed the board, so that the player learns why it takes nothing.
    if (const auto refusal = lastSecondsRefusal();
        refusal && started() && !showing() && !(removing() && bettingOpen()))
        return MessageBox::Show(*refusal);
    ChipTable::press(spot);
}

Controls CardTable::controls() const {
    Controls now = ChipTable::controls();
    // A timed table is sent by its countdown alone, whoever plays at it.
    now.playShown = !timed();
    return now;
}

void CardTable::clearBoard() {
    ChipTable::clearBoard();
    // A refusal may come as late as the deal, which goes on without the stakes.
    if (showing())
        return;
    deal_.clear();
    winner_.clear();
    emit winnerChanged();
}

double CardTable::ShowWinner(char winner, const std::vector<int>& winning) {
    winner_ = QChar::fromLatin1(winner);
    emit winnerChanged();
    chips_.withdrawAbove(Globals::limitOf(0).max);
    refreshResults();
    markStakes(winning);
    return showTotalWin();
}

} // namespace vesk
