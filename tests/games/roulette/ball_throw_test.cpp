/*
 * Computes poses of thrown roulette balls at chosen times and checks where they end and how they
 * move. Throws are made from a start trigger or a start angle, and expectEndsIn() puts both
 * through the same checks at release, at rest and when the wheel stops. The last test walks along
 * a throw in steps of 0.01 s.
 */
#include "games/roulette/table3d/ball_throw.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vesk::roulette {
namespace {

/// Looks at the spin only in its frames, as the screen does.
void expectEndsIn(const BallThrow& spin, const BallThrow::Aim& aim, double startAngle) {
    // remainder() brings the difference into -180 to 180, so a ball that is whole turns away from
    // its start still counts as 0 off.
    EXPECT_NEAR(std::remainder(spin.poseAt(spin.releaseTime()).ballAngle - startAngle, 360), 0, 1e-6);
    for (const double framesPerSecond : {30, 5}) {
        // The first frame at or after the rest: a rest time of 7.21 s at 5 frames per second gives
        // ceil(36.05) / 5 = 7.4 s.
        const double firstAtRest = std::ceil(spin.restTime() * framesPerSecond) / framesPerSecond;
        for (const double time : {firstAtRest, spin.wheelStopTime()})
            ASSERT_EQ(placeUnderBall(spin.poseAt(time), aim.pockets), aim.place) << "at " << time;
    }
}

TEST(BallThrow, EndsInTheDrawnPocketFromEveryStart) {
    for (int manner = 1; manner < 20; ++manner) {
        for (int place = 0; place < 37; ++place) {
            const BallThrow::Aim aim{37, place, manner};
            for (int trigger = 0; trigger < BallThrow::startTriggers; ++trigger) {
                const BallThrow spin = BallThrow::byTrigger(aim, trigger);
                expectEndsIn(spin, aim, trigger * 45);
                // Compared without remainder(), so the pocket's angle must come as 0 to 315 and
                // not with whole turns added.
                EXPECT_NEAR(spin.pocketAngleAt(spin.releaseTime()), trigger * 45, 1e-6);
            }
        }
        for (int place = 0; place < 38; ++place) {
            const BallThrow::Aim aim{38, place, manner};
            for (int start = 0; start < 38; ++start) {
                // The last argument runs down to -2337, so negative values and several whole turns
                // must work too.
                const BallThrow spin = BallThrow::byAngle(aim, start, -123.0 * manner);
                expectEndsIn(spin, aim, start * 360.0 / 38);
                EXPECT_NEAR(std::remainder(spin.poseAt(spin.restTime()).ballAngle - start * 360.0 / 38, 360),
                            0, 1e-6);
            }
        }
    }
}

TEST(BallThrow, RunsOnTheTrackAndNeverJumpsOrLeavesTheBowl) {
    for (int manner = 1; manner < 20; ++manner) {
        const BallThrow spin = BallThrow::byTrigger({37, manner, manner}, 3);
        EXPECT_FALSE(spin.poseAt(0).ballShown);
        EXPECT_EQ(placeUnderBall(spin.poseAt(3), 37), -1);

        WheelPose before = spin.poseAt(spin.releaseTime());
        for (double time = spin.releaseTime(); time < spin.wheelStopTime(); time += 0.01) {
            const WheelPose now = spin.poseAt(time);
            // There is no remainder() here: the angle has to run on past 360, as a wrap from 359
            // to 0 would count as a jump.
            ASSERT_LT(std::abs(now.ballAngle - before.ballAngle), 6);
            ASSERT_LT(std::hypot(now.ballRadius - before.ballRadius, now.ballHeight - before.ballHeight),
                      1.5);
            ASSERT_LE(now.ballRadius + bowl::ballSize, bowl::trackWall);
            ASSERT_GE(now.ballRadius - bowl::ballSize, bowl::pocketsInner);
            before = now;
        }
    }
}

} // namespace
} // namespace vesk::roulette
