/*
 * Tests sequences, clips, messages and random draws, the timed ones on a virtual clock. `Frames`
 * comes first in those tests, since it resets the shared state and its loop moves time on. The
 * coroutines refer to the test's log, so the log is declared before the `Sequence` and outlives
 * it.
 */
#include "engine/random.h"
#include "engine/tween.h"

#include "frames.h"

#include <gtest/gtest.h>

#include <numeric>

namespace vesk::engine {
namespace {

Steps note(std::string& log, char letter, std::shared_ptr<int> held = nullptr) {
    co_await wait(1);
    log += held ? '+' : letter;
}

Steps noteTwo(std::string& log, std::shared_ptr<int> held) {
    log += '<';
    co_await note(log, 'a');
    // Moved, not copied, so that a single reference travels down to the step that waits.
    co_await note(log, 'b', std::move(held));
    log += '>';
}

TEST(Sequence, RunsNestedStepsOnTheFrameClock) {
    test::Frames frames;
    std::string log;
    Sequence sequence;
    sequence.start(noteTwo(log, nullptr));
    // One frame short of the second that the first `note` waits for.
    frames.run(29 / 30.0);
    EXPECT_EQ(log, "<");
    frames.run(1 / 30.0);
    EXPECT_EQ(log, "<a");
    frames.run(1);
    EXPECT_EQ(log, "<ab>");
    EXPECT_FALSE(sequence.running());
}

TEST(Sequence, EndsWithItsOwnerAndFreesWhatItHeld) {
    test::Frames frames;
    std::string log;
    const auto held = std::make_shared<int>();
    {
        Sequence sequence;
        sequence.start(noteTwo(log, held));
        // The second `note` is now halfway through its wait and holds the other reference; had it
        // resumed later, the log would read "<a+>".
        frames.run(1.5);
        EXPECT_EQ(held.use_count(), 2);
    }
    EXPECT_EQ(held.use_count(), 1);
    frames.run(5);
    EXPECT_EQ(log, "<a");
}

TEST(Sequence, MayReplaceItselfWhileItRuns) {
    test::Frames frames;
    std::string log;
    Sequence sequence;
    // The callback still uses its captures after `start` has replaced the sequence that runs it,
    // so they must live until it returns.
    sequence.start(every(1, [&] {
        sequence.start(note(log, 'n'));
        log += 'o';
    }));
    frames.run(5);
    EXPECT_EQ(log, "on");
}

TEST(Clip, FiresEveryEventOnceAndEndsOnItsLastPoseAtAnyFrameRate) {
    // At 5 frames a second, 0.5 and 0.52 fall within one frame and 0.95 between two, yet order and
    // last pose must hold.
    for (const int rate : {30, 5}) {
        test::Frames frames;
        std::string log;
        double pose = -1;
        Clip clip(0.95, [&](double time) { pose = time; });
        clip.at(0.52, [&] { log += 'c'; })
            .at(0.5, [&] { log += 'b'; })
            .at(0, [&] { log += 'a'; })
            .at(0.95, [&] { log += 'd'; });
        Sequence sequence;
        sequence.start(clip.play());
        frames.run(2, rate);
        EXPECT_EQ(log, "abcd");
        EXPECT_EQ(pose, 0.95);
    }
}

TEST(FrameLoop, AStallDoesNotUseUpTheLifeOfAMessageRaisedAtItsEnd) {
    test::Frames frames;
    // No frame runs during the stall, so the next one sees all five seconds at once.
    frames.clock.advance(std::chrono::seconds(5));
    MessageBox::Show("Connection Failed...");
    frames.run(1);
    EXPECT_EQ(frames.message(), "Connection Failed...");
}

TEST(TRandom, DrawsDistinctNumbersAndRefusesTooMany) {
    // The upper bound is exclusive: 5 to 104 are exactly 100 numbers, so each must come once.
    std::vector<int> drawn = TRandom::GenerateRandom(100, 5, 105), all(100);
    std::iota(all.begin(), all.end(), 5);
    EXPECT_NE(drawn, all);
    std::ranges::sort(drawn);
    EXPECT_EQ(drawn, all);
    EXPECT_THROW(TRandom::GenerateRandom(4, 0, 3), std::out_of_range);
    EXPECT_THROW(TRandom::GenerateRandom(0, 5, 5), std::out_of_range);
}

} // namespace
} // namespace vesk::engine
