/*
 * Keeps display strings in step with the shared state by polling it. Each refresh formats the
 * current values, compares them with the strings last shown, and signals only where the text
 * differs, so views are not redrawn for nothing.
 */
#include "ui/terminal_status.h"

#include "engine/platform.h"
#include "state/globals.h"
#include "ui/art/cards.h"

namespace vesk {
namespace {

bool update(QString& shown, const std::string& text) {
    const QString fresh = QString::fromStdString(text);
    return std::exchange(shown, fresh) != fresh;
}

} // namespace

TerminalStatus::TerminalStatus() {
    // Fills the strings at once, so that a view need not wait for the first step of the watch.
    refresh();
    watch_.start(engine::every(0, [this] { refresh(); }));
}

int TerminalStatus::brandLayout() const {
    return Globals::deployment.m_gameIndex;
}

QUrl TerminalStatus::studioLight() const {
    return QUrl::fromLocalFile(engine::packagedFile("studio.ktx"));
}

bool TerminalStatus::screenKeyboard() const {
    return Globals::deployment.screenKeyboard;
}

QString TerminalStatus::chipLabel(int amount) const {
    return QString::fromStdString(Globals::GetCoinAmount(amount));
}

QString TerminalStatus::cardRank(int rank) const {
    return art::deck::rankName(rank);
}

void TerminalStatus::refresh() {
    if (update(balance_, Globals::ConvertToDisplayMoney(Globals::money.userMoney)))
        emit moneyChanged();
    if (update(totalBet_, Globals::ConvertToDisplayMoney(Globals::money.totalBet)))
        emit moneyChanged();
    if (update(machine_, std::to_string(Globals::login.machine)))
        emit loginChanged();
    if (update(userName_, Globals::login.UserName))
        emit loginChanged();

    // Moves a tenth of the way to the newest frame: from 0.020, a frame of 0.030 gives 0.021.
    // Skipping a delta of 0 keeps the divisor below above zero.
    if (const double delta = engine::FrameLoop::current().delta(); delta > 0)
        deltaTime_ += (delta - deltaTime_) * 0.1;
    // The frame rate changes with the clock, or its label alone would have every frame redrawn.
    const wire::DateTime now = Globals::GetServerTime();
    if (update(time_, wire::clockText(now))) {
        // The result is not needed, as clockChanged covers the date too.
        update(date_, wire::Get_HDR_Date(wire::b_date::of(now), '-'));
        frameRate_ = QString("%1 ms (%2 fps)").arg(deltaTime_ * 1000, 0, 'f', 1).arg(qRound(1 / deltaTime_));
        emit clockChanged();
    }
}

} // namespace vesk
