/*
 * Animates one card at a time: `load` sets the cards, and each `next` or `skip` moves `landed_` on
 * by one. The pose belongs to the card at that position, so a finished clip ends in `skip` too.
 */
#include "games/cards/card_deal.h"

#include "engine/random.h"
#include "engine/sound.h"

#include <algorithm>

namespace vesk {

void CardDeal::load(const std::vector<int>& cards) {
    pose(0, 0);
    landed_ = 0;
    cards_ = {cards.begin(), cards.end()};
    emit cardsChanged();
    emit landedChanged();
}

engine::Steps CardDeal::next(Pace pace, double flown) {
    swing_ = pace.swings ? 2 * engine::TRandom::generator().range(0, 2) - 1 : 0;
    // Capped at the flight, so a late start can shorten the flight to nothing but still shows the
    // whole turn.
    const double behind = std::clamp(flown, 0.0, pace.flight);
    const double seconds = pace.flight + pace.turn;
    return engine::Clip(seconds - behind,
                        [=, this](double clipTime) {
                            const double time = behind + clipTime;
                            if (time >= seconds)
                                return skip();
                            pose(engine::ease::out(engine::fraction(time, 0, pace.flight)),
                                 pace.turn > 0 ? engine::fraction(time, pace.flight, seconds) : 1);
                        })
        .at(pace.soundsOnArrival ? pace.flight - behind : 0, [] { engine::Sound::play("card"); })
        .play();
}

void CardDeal::skip() {
    // The pose goes back first, or the next card would briefly appear landed and face up.
    pose(0, 0);
    ++landed_;
    emit landedChanged();
}

void CardDeal::pose(double travel, double turn) {
    travel_ = travel;
    turn_ = turn;
    emit moved();
}

} // namespace vesk
