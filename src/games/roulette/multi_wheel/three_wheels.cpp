/*
 * Lowers a panel with three wheels over the felt, spins them, flies out a badge for each number
 * and raises the panel again. The panel moves in one sequence and a sale on demand waits in
 * another, so the sale can be called off while the panel gets a new move. While that sale waits,
 * only a few of the controls stay as they were.
 */
#include "games/roulette/multi_wheel/three_wheels.h"

#include "engine/tween.h"
#include "games/roulette/felt_layout.h"
#include "games/roulette/wheel.h"

namespace vesk::roulette {
namespace {

constexpr int pockets = 37;
constexpr double panelSeconds = 1;

} // namespace

ThreeWheels::ThreeWheels()
    : RolletGameHolder(3, 10), wheels_({{6.7, 10, pockets}, {6.8, -10, pockets}, {6.9, 10, pockets}}) {
    connect(&countdown_, &Countdown::changed, this, [this] {
        if (countdown_.counter() == 1)
            panel_.start(movePanel(1));
    });
    connect(this, &GameScreen::cleared, this, [this] {
        if (showing())
            return;
        // Stopping the descent drops a sale that has not gone out yet. During the show the handler
        // has already returned, since PlayAnimtion raises the panel itself.
        descent_.stop();
        panel_.start(movePanel(0));
    });
}

Controls ThreeWheels::controls() const {
    const Controls now = RolletGameHolder::controls();
    return descent_.running() ? Controls{.playShown = true,
                                         .lastBetShown = true,
                                         .doubleUpShown = true,
                                         .history = now.history,
                                         .info = now.info,
                                         .exit = now.exit}
                              : now;
}

void ThreeWheels::sell() {
    // On demand, a second press during the descent, a board already sold and an empty one all do
    // nothing.
    if (!onDemand())
        RolletGameHolder::sell();
    else if (!descent_.running() && !sold() && book().total() > 0)
        descent_.start(GetPanelDown());
}

engine::Steps ThreeWheels::GetPanelDown() {
    panel_.start(movePanel(1));
    co_await engine::wait(panelSeconds);
    RolletGameHolder::sell();
}

engine::Steps ThreeWheels::movePanel(double to) {
    // Starts from where the panel is at the call, so a move that interrupts another does not jump:
    // halfway down, it goes up from 0.5.
    return engine::tween(
        panelSeconds,
        [this, from = panelDown_, to](double share) {
            panelDown_ = std::lerp(from, to, share);
            emit panelMoved();
        },
        engine::ease::inOut);
}

engine::Steps ThreeWheels::PlayAnimtion(Numbers results) {
    panel_.start(movePanel(1));
    std::vector<int> places;
    for (const int number : results)
        places.push_back(number < 0 ? 0 : placeOnWheel(number, pockets));
    co_await wheels_.spin(places, 1);

    for (int wheel = 0; wheel < std::ssize(results); ++wheel)
        if (results[wheel] >= 0)
            co_await flyBadge(wheel, results[wheel]);
    co_await engine::wait(3);

    panel_.start(movePanel(0));
    badges_.clear();
    emit badgesChanged();
}

engine::Steps ThreeWheels::flyBadge(int wheel, int number) {
    // Keeps a badge's index equal to its wheel: if the second wheel has no number, the third badge
    // still lands at index 2, with an empty entry before it.
    badges_.resize(wheel + 1);
    const engine::Clip flight(1.5, [this, wheel, number](double time) {
        QVariantMap badge = entryOf(number);
        badge["grown"] = engine::ease::outBack(engine::fraction(time, 0, 0.5));
        badge["flown"] = engine::ease::inOut(engine::fraction(time, 0.5, 1.5));
        badges_[wheel] = badge;
        emit badgesChanged();
    });
    co_await flight.play();
}

} // namespace vesk::roulette
