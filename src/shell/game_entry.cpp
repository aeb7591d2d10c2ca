/*
 * Fills Globals for the game being opened with queries run one after another, then tells the
 * player once if any of them failed. The failures are found by comparing the link's count of
 * unanswered queries before and after.
 */
#include "shell/game_entry.h"

#include "state/globals.h"
#include "state/message_box.h"

namespace vesk {

engine::Steps LevelValuesInitFunc(TRDB& trdb, int position, wire::game_menu_item item) {
    const int unanswered = trdb.unanswered();
    // Clearing comes first, since the steps below write their values into Globals.
    Globals::ClearAllGlobalsVar();
    Globals::catalogue.CurrentGameNumber = position;
    const wire::lottery& game = Globals::currentGame();
    const Globals::TypeTraits traits = Globals::traitsOf(game.lt_type);
    Globals::catalogue.NumberOfButtons = traits.spots.value_or(item.combination);
    Globals::catalogue.isrolling = item.isrolling;

    // A game with levels asks for its stakes and limits for UserType 0, and starts at level 1 for
    // UserType 1 without asking.
    if (traits.hasLevels && Globals::login.UserType == 0) {
        co_await trdb.fetch(TRDB::dayStakes);
        co_await trdb.fetch(TRDB::levelLimits);
        co_await trdb.fetch(TRDB::playerLevel);
    } else if (traits.hasLevels && Globals::login.UserType == 1) {
        Globals::pays.currentGameLevel = 1;
    }
    co_await trdb.fetch(TRDB::payoutScheme);
    co_await trdb.fetch(TRDB::series);
    if (game.dr_type == Globals::DRTYPE_TIMER && !traits.instant)
        co_await trdb.fetch(TRDB::results);
    Globals::clock.DrawTimeArray = game.drawTimes;
    tellIfUnanswered(trdb, unanswered, "Some of this game's details may be missing.");
}

void tellIfUnanswered(const TRDB& trdb, int unansweredBefore, const std::string& consequence) {
    if (trdb.unanswered() == unansweredBefore)
        return;
    // With the link gone the consequence is left out, as only a new login helps.
    MessageBox::Show(trdb.connected() ? "The result server did not answer.\n" + consequence
                                      : "The link to the result server was lost.\nPlease log in again.");
}

} // namespace vesk
