#include "games/cards/card_table.h"

#include "state/deployment.h"

namespace vesk {
namespace {

ChipTable::Setup withCommonSettings(ChipTable::Setup setup) {
    if (const int layout = Globals::deployment.m_gameIndex; layout != 1 && layout != 3) {
        setup.screen.history.betTitle = "TOTAL BET";
        setup.screen.history.winTitle = "TOTAL WIN";
    }
    setup.screen.levels.asksStatusOfTimedGames = false;
    setup.screen.countdown.calm = Qt::white;
    // The strip scrolls through the whole day.
    setup.screen.stripLength = std::numeric_limits<int>::max();
    setup.onlyPlayersStake = true;
    return setup;
}

} // namespace

CardTable::CardTable(Setup setup) : ChipTable(withCommonSettings(std::move(setup))) {}

QStringList CardTable::spotNames() const {
    QStringList names;
    for (int spot = 0; spot < book().size(); ++spot)
        names << QString::fromStdString(spotAt(spot).name);
    return names;
}

void CardTable::Undone() {
    setRemoving(false);
    ChipTable::Undone();
}

double CardTable::betTotal() const {
    return Globals::round.grandbet * Globals::pays.scheme.mrp;
}

void CardTable::repeatBet() {
    if (bettingOpen() && !book().lastBet().empty())
        clearBoard();
    ChipTable::repeatBet();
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
