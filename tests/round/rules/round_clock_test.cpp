/*
 * Drives the round clock by hand through its cover, countdown, running time, suspensions and
 * cancel button. Time enters as the arguments of frame, suspendFix and the cancel calls, so a test
 * fully decides what the clock sees. A countdown begins at the first frame after touchCover, lasts
 * three seconds, and the round's time runs from its end.
 */
#include "round/rules/round_clock.h"

#include <gtest/gtest.h>

namespace quibbix::round {
namespace {

/// A clock of 45 seconds that began to run at 0.
RoundClock runningClock() {
    RoundClock clock(45s);
    clock.touchCover();
    // This frame starts the countdown, which the next one ends exactly at 0.
    clock.frame(-3s);
    clock.frame(0s);
    return clock;
}

TEST(RoundClock, TheCoverWaitsForATouchThenFadesAndCounts) {
    RoundClock clock(45s);
    // None of these may start the countdown, as the cover has not been touched.
    clock.suspend();
    clock.suspendFix(1s);
    clock.frame(9s);
    EXPECT_TRUE(clock.cover().value().invitesToPlay);

    clock.touchCover();
    const struct {
        Millis now;
        float alpha;
        int count;
    } steps[] = {{10s, 0.889F, 3}, {10999ms, 0.556F, 3}, {11s, 0.556F, 2}, {12s, 0, 1}, {12999ms, 0, 1}};
    for (const auto& [now, alpha, count] : steps) {
        clock.frame(now);
        EXPECT_NEAR(clock.cover().value().alpha, alpha, 0.001);
        EXPECT_EQ(clock.cover().value().count, count);
        EXPECT_FALSE(clock.takesTouches());
    }
    clock.frame(13s);
    EXPECT_FALSE(clock.cover());
    EXPECT_TRUE(clock.takesTouches());
    EXPECT_EQ(clock.secondsLeft(), 45);
}

TEST(RoundClock, TicksAndRunsOutOnceEach) {
    // Seconds are rounded down, so 44 shows after 16 ms. Ticking starts once less than six seconds
    // are left, not at six. Both signals come in a single frame and are not repeated.
    const struct {
        Millis now;
        int seconds;
        bool startTicking;
        bool timeUp;
    } steps[] = {{16ms, 44, false, false},   {39s, 6, false, false}, {39001ms, 5, true, false},
                 {44999ms, 0, false, false}, {45s, 0, false, true},  {47s, 0, false, false}};
    RoundClock clock = runningClock();
    for (const auto& [now, seconds, startTicking, timeUp] : steps) {
        const auto signals = clock.frame(now);
        EXPECT_EQ(clock.secondsLeft(), seconds);
        EXPECT_EQ(signals.startTicking, startTicking) << now.count();
        EXPECT_EQ(signals.timeUp, timeUp) << now.count();
    }
}

TEST(RoundClock, AResumePaysBackItsCountdownButNotTheTimeAway) {
    RoundClock clock = runningClock();
    clock.suspend();
    EXPECT_EQ(clock.cover().value().alpha, 1);

    clock.suspendFix(20s);
    EXPECT_EQ(clock.cover().value().count, 3);
    EXPECT_FALSE(clock.takesTouches());
    // The 20 seconds away count and the 3 of the countdown do not: 45 - 20 = 25. The second frame
    // at the same time shows that the three are paid back once.
    clock.frame(23s);
    clock.frame(23s);
    EXPECT_FALSE(clock.cover());
    EXPECT_EQ(clock.secondsLeft(), 25);

    clock.end();
    clock.suspend();
    clock.suspendFix(30s);
    EXPECT_FALSE(clock.cover()) << "a finished round is not covered again";
}

TEST(RoundClock, CancelMustBeHeldForTwoSeconds) {
    RoundClock clock = runningClock();
    clock.pressCancel(0s);
    // No number shows for the first half second; after it the rest of the two seconds is rounded
    // up and stops at 0. Holding on does not end the round, the release does.
    const std::pair<Millis, std::optional<int>> labels[] = {
        {500ms, std::nullopt}, {501ms, 2}, {1s, 1}, {2s, 0}, {4s, 0}};
    for (const auto& [now, count] : labels) {
        clock.frame(now);
        EXPECT_EQ(clock.cancelHold().value().count, count);
    }
    clock.abortCancel();
    // Five seconds after the press, but the abort has already dropped it.
    clock.releaseCancel(5s);
    clock.pressCancel(6s);
    clock.releaseCancel(7999ms);
    EXPECT_FALSE(clock.cancelHold());
    EXPECT_FALSE(clock.frame(8s).timeUp);

    clock.pressCancel(8s);
    // Exactly two seconds are enough. The time left is 0 at once, while timeUp waits for the next
    // frame.
    clock.releaseCancel(10s);
    EXPECT_EQ(clock.secondsLeft(), 0);
    EXPECT_TRUE(clock.frame(10s).timeUp);
}

}  // namespace
}  // namespace quibbix::round
