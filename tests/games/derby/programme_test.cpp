/*
 * Plays the end of the race show for each possible result and checks that a viewer sees the drawn
 * horses win. watch() samples a Programme at a fixed frame rate and records crossings, board,
 * freezes and podium in a Seen, which the test compares with the draw.
 */
#include "games/derby/bet_sheets.h"
#include "games/derby/race/programme.h"
#include "games/derby/race/track.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vesk::derby {
namespace {

/// What somebody sees who watches the end of the show at this frame rate.
struct Seen {
    std::vector<int> acrossTheLine;
    std::vector<int> onTheLineInAFreeze;
    std::vector<int> board;
    std::vector<int> podium;
    /// Every horse has crossed the line when the replay ends.
    bool allHome = false;
};

Seen watch(const Programme& programme, int framesPerSecond) {
    Seen seen;
    bool frozen = false;
    for (double seconds = programme.replayAt() - 4; seconds < programme.length();
         seconds += 1.0 / framesPerSecond) {
        const Programme::Moment now = programme.at(seconds);
        if (!now.replay) {
            // Going by rank keeps the order right when several horses cross between two samples.
            for (const int horse : now.ranking)
                if (now.distances[horse] >= track::finish &&
                    std::ranges::count(seen.acrossTheLine, horse) == 0)
                    seen.acrossTheLine.push_back(horse);
            seen.board.assign(now.ranking.begin(), now.ranking.begin() + 3);
        }
        // exchange hands back the previous frame's state, so the block runs only on the first
        // frame of a freeze. A horse counts as on the line within 0.001.
        if (!std::exchange(frozen, now.frozen) && frozen)
            for (int horse = 0; horse < horseCount; ++horse)
                if (std::abs(now.distances[horse] - track::finish) < 0.001)
                    seen.onTheLineInAFreeze.push_back(horse);
    }
    // Later horses may have crossed as well; only the first three belong to the result.
    seen.acrossTheLine.resize(3);
    // The loop stops short of the full length, so the final moment is sampled separately.
    const Programme::Moment end = programme.at(programme.length());
    seen.podium = end.placed;
    seen.allHome =
        std::ranges::all_of(end.distances, [](double covered) { return covered >= track::finish; });
    return seen;
}

TEST(DerbyRace, EveryResultIsRunAsDrawnAtAnyFrameRate) {
    int results = 0;
    for (int first = 0; first < horseCount; ++first) {
        for (const HorseBet& result : sheets()[firstSequenceSheet + first].cells) {
            ++results;
            const std::vector drawn(result.places.begin(), result.places.end());
            // At 5 frames a second samples lie 0.2 seconds apart, so a freeze must not slip
            // between them.
            for (const int framesPerSecond : {30, 5}) {
                const Seen seen = watch(Programme(result.places), framesPerSecond);
                ASSERT_EQ(seen.acrossTheLine, drawn);
                ASSERT_EQ(seen.board, drawn);
                ASSERT_EQ(seen.onTheLineInAFreeze, drawn);
                ASSERT_EQ(seen.podium, drawn);
                ASSERT_TRUE(seen.allHome);
            }
        }
    }
    // Ten horses give 10 * 9 * 8 ordered results.
    EXPECT_EQ(results, 720);
}

} // namespace
} // namespace vesk::derby
