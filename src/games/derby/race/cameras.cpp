#include "games/derby/race/cameras.h"

#include "engine/tween.h"
#include "games/derby/race/track.h"

#include <cmath>

namespace vesk::derby {

QVector3D above(double distance, double out, double height) {
    const track::Spot spot = track::spotAt(distance, out);
    return QVector3D(spot.x, height, spot.z);
}

Shot shotOf(const Programme::Moment& now) {
    using track::finish;
    constexpr double middle = track::width / 2;
    const double lead = now.lead();
    const auto glide = [lead](double from, double to, double first, double last) {
        return std::lerp(first, last, engine::ease::inOut(engine::fraction(lead, from, to)));
    };
    const QVector3D field = above(lead - 5, middle, 1.3);

    // The replay, along the line, so that the eye can judge it.
    if (now.replay)
        return {above(finish, 21, 5.2), above(finish - 1.2, middle, 0.9), 50};
    // Facing the gates, then swinging out beside the field.
    if (lead < 85) {
        const double waiting = engine::fraction(-now.time, 0, Programme::offAt);
        return {above(lead + glide(5, 85, 11, 4) + 3 * waiting, glide(0, 70, 11, 20) - 6 * waiting, glide(0, 60, 2, 3.4)),
                above(lead - glide(0, 60, 1, 3), middle, 1.6), 62};
    }
    // From the infield, against the stands.
    if (lead < 200)
        return {above(lead + glide(85, 200, 3, -4), -6.5, 2.7), above(lead - 4, middle, 1.7), 60};
    // High above the first bend.
    if (lead < 325)
        return {above(lead + glide(200, 325, -20, 6), 22, glide(200, 325, 11, 6)), field, 50};
    // Close beside them down the back straight.
    if (lead < 450)
        return {above(lead + glide(325, 450, -11, 2), 19, 2.9), field, 62};
    // Running backwards ahead of them.
    if (lead < 560)
        return {above(lead + 10, glide(450, 560, 13, 3), 2.1), field, 52};
    // Inside the last bend.
    if (lead < 690)
        return {above(lead + 2, -8, 4.2), above(lead - 6, middle, 1.2), 60};
    // Up the home straight.
    if (lead < finish + 8)
        return {above(std::min(lead + glide(690, finish - 30, 10, 1), finish + 1), -7, 3.3),
                above(std::min(lead - 4, finish), middle, 1.6), 60};
    // Beyond the post, as the rest come in.
    return {above(finish + 30, 17, 3.6), above(finish + 4, middle, 1.6), 48};
}

} // namespace vesk::derby
