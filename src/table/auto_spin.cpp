#include "table/auto_spin.h"

#include "state/globals.h"
#include "state/message_box.h"
#include "wire/text.h"

namespace vesk {

using Globals::money;

void AutoSpinControler::OnClickAuto() {
    flag_ = running_ || !flag_;
    emit changed();
}

void AutoSpinControler::OnClickAutoClose() {
    flag_ = false;
    emit changed();
}

void AutoSpinControler::OnClickAutostart(const QString& count) {
    if (running_ || !Globals::round.boolInteractable || (settings_.ignoresEmptyCount && count.isEmpty()))
        return;
    if (money.totalBet == 0)
        return MessageBox::Show(settings_.noBet);
    // The stakes lie on the board, so the balance shown has paid for them already.
    if (!Globals::affords(0))
        return MessageBox::Show(settings_.lowBalanceAtStart);
    const int wanted = wire::parseInt(count.toStdString()).value_or(0);
    if (wanted <= 0 && settings_.badCountEnds) {
        OnClickAutoClose();
        game_.clear();
    }
    if (wanted <= 0)
        return MessageBox::Show(settings_.badCount);

    bet_ = money.totalBet;
    spin_ = shown_ = left_ = wanted;
    running_ = true;
    Globals::round.ecount = 0;
    emit started();
    rounds_.start(rounds());
}

engine::Steps AutoSpinControler::rounds() {
    // Timed and table games are sent by their own countdown or Play button; auto play only waits for them.
    const wire::lottery& game = Globals::currentGame();
    const bool playsItself = game.dr_type == Globals::DRTYPE_SPIN || settings_.playsItself;
    emit changed();
    if (playsItself && settings_.leadIn > 0)
        co_await engine::wait(settings_.leadIn);

    while (spin_ > 0) {
        // The window's count goes down as the next round begins.
        shown_ = spin_;
        emit changed();
        if (!balanceCovers())
            break;
        loop_ = true;
        if (playsItself)
            game_.play();
        while (loop_ && running_)
            co_await engine::wait(1);
        if (spin_ == 0 || Globals::round.ecount > 0 || !balanceCovers())
            break;

        left_ = --spin_;
        emit changed();
        if (spin_ == 0)
            break;
        // The last bet stands for a while before the next round is played; the last round has none.
        game_.lastBet();
        if (settings_.between > 0)
            co_await engine::wait(settings_.between);
    }
    finish();
}

/// Whether the balance covers a round of the first round's stakes, of which those on the board are paid.
bool AutoSpinControler::balanceCovers() {
    const bool covers = Globals::affords(bet_ - money.totalBet);
    if (!covers)
        MessageBox::Show(settings_.lowBalance);
    return covers;
}

void AutoSpinControler::OnClickAutoStop() {
    spin_ = 0;
    if (settings_.closesAtStop)
        flag_ = false;
    // At once, or the countdown could still send the stakes that the player has just called off.
    if (Globals::round.boolInteractable)
        finish();
    emit changed();
}

void AutoSpinControler::finish() {
    if (!running_)
        return;
    reset();
    game_.clear();
}

void AutoSpinControler::reset() {
    if (!std::exchange(running_, false))
        return;
    rounds_.stop();
    spin_ = 0;
    emit changed();
    emit finished(left_);
}

} // namespace vesk
