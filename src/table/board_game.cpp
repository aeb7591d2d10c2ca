/*
 * Carries out the buttons of a board of numbered spots. The stakes live in `book_`; after they
 * change, `boardChanged` must run, as it brings the total, the list for the view and the modes
 * into line. `repeated_` decides whether the last-bet or the double-up button shows, and auto play
 * lays its stakes again through the same `repeatBet` as the button.
 */
#include "table/board_game.h"

#include "engine/sound.h"
#include "state/message_box.h"
#include "state/money.h"
#include "state/pays.h"

namespace vesk {

BoardGame::BoardGame(Settings settings, int spots, const ChipRack::Settings& chips)
    : GameScreen(std::move(settings)), chips_(chips), book_(spots), stakes_(spots, 0) {
    // `removingLasts()` is virtual, so it is asked when a signal arrives; called from this
    // constructor it would not reach a derived game's answer.
    const auto endRemoving = [this] { setRemoving(removing_ && removingLasts()); };
    connect(&autoPlay_, &AutoSpinControler::started, this, endRemoving);
    connect(&countdown_, &Countdown::closed, this, endRemoving);
}

Controls BoardGame::controls() const {
    Controls now = GameScreen::controls();
    now.undo = now.betting && book_.canUndo();
    now.remove = now.betting && book_.total() > 0;
    now.lastBetShown = !repeated_;
    now.lastBet = now.betting && !book_.lastBet().empty();
    now.doubleUpShown = repeated_;
    now.doubleUp = now.betting && repeated_;
    return now;
}

int BoardGame::chipOrMinimum(int stake, int minimum, const std::string& message) const {
    // With a minimum of 10 and a chip of 5, an empty spot gets 10 and the message, while a spot
    // holding 5 gets the chip.
    if (stake + chips_.selected() >= minimum)
        return chips_.selected();
    MessageBox::Show(message + std::to_string(minimum));
    return minimum;
}

void BoardGame::commit(const Stakes& changes, Emptying emptying) {
    book_.apply(changes);
    boardChanged(emptying);
}

void BoardGame::boardChanged(Emptying emptying) {
    if (book_.total() == 0) {
        repeated_ = repeated_ && emptying == Emptying::KeepsDoubleUp;
        setRemoving(removing_ && removingLasts());
    }
    // The total and the copied list are both up to date before listeners hear of the change.
    Globals::setTotalBet(stakeTotal());
    stakes_ = {book_.amounts().begin(), book_.amounts().end()};
    emit stakesChanged();
}

bool BoardGame::goesOn(bool acts, Control control) {
    if (!controls().betting)
        return false;
    if (!acts && answers(control)) {
        answer(control);
        return false;
    }
    return true;
}

void BoardGame::ClearBets() {
    if (goesOn(controls().clear, Control::Clear))
        clearBoard();
}

void BoardGame::Undone() {
    if (!controls().undo)
        return refuse(Control::Undo);
    book_.undo();
    boardChanged();
}

void BoardGame::OnClickLastBet() {
    if (goesOn(controls().lastBet, Control::LastBet))
        repeatBet();
}

// Checks the gate and the refusal itself, because `goesOn` lets a press through when the disabled
// control has no words.
void BoardGame::repeatBet() {
    if (!bettingOpen())
        return;
    // Asked before the clearing, while the present stakes can still be counted. A refusal leaves
    // them lying and ends auto play.
    if (const Refusal refusal = lastBetRefusal()) {
        MessageBox::ShowError(*refusal);
        return autoPlay_.reset();
    }
    clearBoard();
    // Set after the clearing, which resets it through `boardChanged`. During auto play the
    // last-bet button keeps its place.
    repeated_ = !autoPlay_.running();
    const Stakes laid = repetition();
    soundLaying(laid);
    commit(laid);
}

void BoardGame::DoubleBet() {
    if (!controls().doubleUp)
        return refuse(Control::DoubleUp);
    if (const Refusal refusal = doubleUpRefusal())
        return MessageBox::ShowError(*refusal);
    if (const Stakes added = doubling(); !added.empty()) {
        soundLaying(added);
        commit(added);
    }
}

void BoardGame::soundLaying(const Stakes& laid) const {
    for (std::size_t times = soundsEachSpotLaid() ? laid.size() : 1; times > 0; --times)
        engine::Sound::play(layingSound());
}

void BoardGame::RemoveBet() {
    // Remove mode can be switched off even when its control is disabled, for example once betting
    // has closed.
    if (!removing_ && !controls().remove)
        return refuse(Control::Remove);
    setRemoving(!removing_);
}

void BoardGame::select(int spot) {
    // Pressing the selected spot again keeps the selection, so the warning about a low stake waits
    // until another spot is chosen.
    if (const int left = std::exchange(selected_, spot); left != spot && left >= 0)
        deselected(left);
}

void BoardGame::deselected(int spot) const {
    if (const auto minimum = warnedMinimum(spot); minimum && book_[spot] > 0 && book_[spot] < *minimum)
        MessageBox::Show("Lower Limit is " + std::to_string(*minimum));
}

void BoardGame::setRemoving(bool removing) {
    if (std::exchange(removing_, removing) != removing)
        emit removingChanged();
}

void BoardGame::rememberBet() {
    book_.rememberAsLastBet();
    // Without this, undo could step back behind the sale.
    book_.forgetSteps();
    repeated_ = repeated_ && doubleUpStaysThroughTheSale();
    setRemoving(removing_ && removingLasts());
}

void BoardGame::layOut(const Stakes& stakes) {
    // Clears the book directly, not through `clearBoard`, so that the empty board in between is
    // not announced and does not end remove mode or double-up.
    book_.clear();
    book_.apply(stakes);
    book_.forgetSteps();
    sweep_.reset();
    boardChanged();
}

void BoardGame::clearBoard() {
    book_.clear();
    sweep_.reset();
    boardChanged();
}

} // namespace vesk
