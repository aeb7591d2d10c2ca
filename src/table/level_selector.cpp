#include "table/level_selector.h"

#include "links/client.h"
#include "links/pushes.h"
#include "links/trdb.h"
#include "state/globals.h"
#include "state/message_box.h"

namespace vesk {

using Globals::pays;

void LevelSelector::open() {
    using Choice = Settings::Choice;
    const bool known = pays.currentGameLevel >= 1 && pays.currentGameLevel <= std::ssize(pays.limit);
    if (settings_.choice == Choice::NoLevels)
        emit chosen();
    else if (known && settings_.choice != Choice::Always)
        PlayLevel(pays.currentGameLevel);
    else if (pays.limit.size() <= 1 || settings_.choice == Choice::Never)
        PlayLevel(1);
}

namespace {

constexpr double retrySeconds = 1;

} // namespace

void LevelSelector::PlayLevel(int level) {
    // The level has been told, and the board comes once the result server has said whether it takes
    // bets; another level would ask again over that question.
    if (askingStatus_)
        return;
    pays.currentGameLevel = level;
    told_ = Client::clientObj->Set_Player_Level_Request();
    if (told_)
        return afterTelling();
    if (settings_.opensUntold)
        return emit chosen();
    if (!settings_.notSent.empty())
        MessageBox::Show(settings_.notSent);
    waiting_.start(tellAgain());
}

engine::Steps LevelSelector::tellAgain() {
    do
        co_await engine::wait(retrySeconds);
    while (!Client::clientObj->Set_Player_Level_Request());
    told_ = true;
    co_await showWhenLinked();
}

void LevelSelector::afterTelling() {
    waiting_.start(showWhenLinked());
}

engine::Steps LevelSelector::askStatus() {
    const bool timed = Globals::currentGame().dr_type == Globals::DRTYPE_TIMER;
    if (timed && !settings_.asksStatusOfTimedGames)
        co_return;
    askingStatus_ = true;
    std::optional<bool> open;
    co_await TRDB::objTrdb->Get_Bet_Status(open);
    askingStatus_ = false;
    // A table whose state is not known counts as closed where the game asks; the player is told that it
    // is not known rather than that it is closed, since the board of a game that does not ask opens anyway.
    Globals::round.boolCanPlaceBets = open.value_or(false);
    if (open.value_or(false) || timed != settings_.tellsClosedWhenTimed)
        co_return;
    MessageBox::ShowError(open ? tableClosedText
                               : "The result server did not say whether the table takes bets.");
}

engine::Steps LevelSelector::showWhenLinked() {
    co_await askStatus();
    while (!Globals::login.isDataAvailabel)
        co_await engine::nextFrame();
    emit chosen();
}

QStringList LevelSelector::kinds() const {
    QStringList names;
    for (const Settings::Kind& kind : settings_.kinds)
        names << kind.name;
    return names;
}

QVariantList LevelSelector::levels() const {
    constexpr std::size_t mostLevels = 5;
    const auto shown = [](const std::string& text) { return QString::fromLatin1(text.c_str()).trimmed(); };

    // Without a limit table there is still a first level to press, should it not be taken by itself.
    std::vector<wire::olet_lmt> table = pays.limit;
    table.resize(std::clamp<std::size_t>(table.size(), 1, mostLevels));
    QVariantList list;
    for (const wire::olet_lmt& level : table) {
        QVariantList limits;
        for (const Settings::Kind& kind : settings_.kinds)
            limits << QVariantMap{{"min", shown(level.ld0.at(kind.column))},
                                  {"max", shown(level.ld1.at(kind.column))}};
        list.push_back(limits);
    }
    return list;
}

} // namespace vesk
