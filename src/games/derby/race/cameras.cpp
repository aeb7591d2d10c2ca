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
    const QVector3D field = above(lead - 3.2, middle + 1, 1.1);

    // The replay, along the line, so that the eye can judge it.
    if (now.replay)
        return {above(finish, 23, 5.8), above(finish - glide(finish - 7, finish, 6, 0.8), middle + 1, 0.9),
                48};
    // Facing the gates, then swinging out beside the field.
    if (lead < 85) {
        const double waiting = engine::fraction(-now.time, 0, Programme::offAt);
        return {above(lead + glide(5, 85, 11, 4) + 3 * waiting, glide(0, 70, 11, 20) - 6 * waiting,
                      glide(0, 60, 2, 3.4)),
                above(lead - glide(0, 60, 1, 3), middle, 1.6), 62};
    }
    // From the infield, against the stands.
    if (lead < 200)
        return {above(lead + glide(85, 200, 3, -4), -9, 4.4), above(lead - 3, middle - 1, 1.4), 56};
    // High above the first bend.
    if (lead < 325)
        return {above(lead + glide(200, 325, -18, 4), 25, glide(200, 325, 11, 7)), field, 50};
    // Close beside them down the back straight.
    if (lead < 450)
        return {above(lead + glide(325, 450, -9, 2), 23, 4), field, 60};
    // Running backwards ahead of them.
    if (lead < 560)
        return {above(lead + 12, glide(450, 560, 13, 3), 2.3), above(lead - 2, middle - 0.3, 1.3), 58};
    // Inside the last bend.
    if (lead < 690)
        return {above(lead + 2, -8, 4.2), above(lead - 4, middle - 1, 1.2), 60};
    // Up the home straight.
    if (lead < finish + 8)
        return {above(std::min(lead + glide(690, finish - 30, 10, 1), finish + 1), -9, 4.8),
                above(std::min(lead - 4, finish), middle - 1, 1.3), 60};
    // Beyond the post, as the rest come in.
    return {above(finish + 30, 17, 3.6), above(finish + 4, middle, 1.6), 48};
}

} // namespace vesk::derby
