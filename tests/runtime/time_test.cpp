/*
 * Checks virtual time: timers and display frames on a bare scheduler, then tweens moved by a whole
 * runtime. Nothing sleeps; time moves only when a test advances it, and due callbacks run inside
 * that call. The scheduler counts in microseconds, so 100 ms reads as 100000.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/scheduler.h"
#include "tests/runtime/runtime_fixture.h"

namespace {

TEST(SchedulerTest, ClocksAndDelaysFireInTimeOrder) {
    rt::Scheduler s(30);
    std::vector<std::string> log;
    s.set_timeout(250, [&] { log.push_back("delay 250 @" + std::to_string(s.now())); });
    int clock = s.set_interval(100, [&] { log.push_back("clock @" + std::to_string(s.now())); });
    s.set_timeout(100, [&] { log.push_back("delay 100 @" + std::to_string(s.now())); });
    s.advance_ms(300);
    // At 100 ms two timers are due and the one set first goes first. The span's end is included,
    // so the clock still fires at 300 ms.
    EXPECT_EQ(log, (std::vector<std::string>{"clock @100000", "delay 100 @100000", "clock @200000",
                                             "delay 250 @250000", "clock @300000"}));
    EXPECT_TRUE(s.is_active(clock));
}

TEST(SchedulerTest, CancelledClockNeverFiresAgainAndCancellingNothingIsHarmless) {
    rt::Scheduler s(30);
    int ticks = 0, other = 0;
    int clock = s.set_interval(1000, [&] { ++ticks; });
    int keep = s.set_interval(1000, [&] { ++other; });
    s.advance_ms(2500);
    EXPECT_EQ(ticks, 2);
    s.clear(clock);
    s.clear(clock);
    // Neither of these numbers was handed out here; clearing them must leave the other clock
    // running.
    s.clear(0);
    s.clear(12345);
    s.advance_ms(5000);
    EXPECT_EQ(ticks, 2);
    // 2500 and 5000 ms make 7500 ms in all, which holds seven whole seconds.
    EXPECT_EQ(other, 7);
    EXPECT_TRUE(s.is_active(keep));
}

TEST(SchedulerTest, ClockCancelledByAnEarlierCallbackOfTheSameInstantDoesNotFire) {
    rt::Scheduler s(30);
    int fired = 0;
    int victim = 0;
    // Captured by reference, as victim gets its id only on the next line. This delay was set
    // first, so it runs first at 500 ms.
    s.set_timeout(500, [&] { s.clear(victim); });
    victim = s.set_timeout(500, [&] { ++fired; });
    s.advance_ms(1000);
    EXPECT_EQ(fired, 0);
}

TEST(SchedulerTest, PendingDelaysCountOnlyOneShotsNotYetFired) {
    rt::Scheduler s(30);
    s.set_interval(1000, [] {});
    EXPECT_EQ(s.pending_delays(), 0u);
    int chained = 0;
    s.set_timeout(100, [&] { chained = s.set_timeout(100, [] {}); });
    int cancelled = s.set_timeout(50, [] {});
    // The delays at 100 and 50 ms count; the interval does not, and the chained delay is not set
    // yet.
    EXPECT_EQ(s.pending_delays(), 2u);
    s.clear(cancelled);
    EXPECT_EQ(s.pending_delays(), 1u);
    s.advance_ms(150);  // the first fired and set the second
    EXPECT_TRUE(s.is_active(chained));
    EXPECT_EQ(s.pending_delays(), 1u);
    // Time is now 250 ms, past the chained delay's due time of 200 ms.
    s.advance_ms(100);
    EXPECT_EQ(s.pending_delays(), 0u);
}

TEST(SchedulerTest, DisplayFramesNeverDriftAtARateThatDoesNotDivideASecond) {
    rt::Scheduler s(30);
    std::vector<rt::Micros> at;
    s.set_frame_handler([&] { at.push_back(s.now()); });
    for (int i = 0; i < 600; ++i) s.advance(1000);  // 0.6 s in 1 ms steps
    ASSERT_EQ(at.size(), 18u);
    // The handler reads the frame's own due time, not the end of the 1 ms step it fell in.
    EXPECT_EQ(at[0], 33333);
    // Adding a rounded 33333 three times would give 99999; frame times must come from the frame
    // count to land on 100000.
    EXPECT_EQ(at[2], 100000);
    s.advance(10'000'000 - 600'000);
    EXPECT_EQ(s.frames_run(), 300);
    EXPECT_EQ(at.back(), 10'000'000);
}

TEST(SchedulerTest, DelayDueWithADisplayFrameFiresBeforeIt) {
    rt::Scheduler s(30);
    std::vector<std::string> log;
    s.set_frame_handler([&] { log.push_back("frame"); });
    s.set_timeout(100, [&] { log.push_back("delay"); });  // frame 3 is at exactly 100 ms
    s.advance_ms(100);
    // The first two frames fall at about 33 and 67 ms, before the delay is due.
    EXPECT_EQ(log, (std::vector<std::string>{"frame", "frame", "delay", "frame"}));
}

TEST(SchedulerTest, AdvanceRefusesASpanNoClockCanKeepAndLeavesTimeWhereItWas) {
    rt::Scheduler s(30);
    int frames = 0;
    s.set_frame_handler([&] { ++frames; });
    s.advance_ms(100);
    for (double ms : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                      std::numeric_limits<double>::quiet_NaN(), 1e300, 1e13})
        EXPECT_THROW(s.advance_ms(ms), std::domain_error) << ms;
    // The refused spans, both infinite and merely too long, ran no frames and moved no time; the
    // three frames come from the 100 ms before them.
    EXPECT_EQ(s.now(), 100'000);
    EXPECT_EQ(frames, 3);
    s.advance_ms(0.5);  // part of a millisecond is kept to the microsecond
    EXPECT_EQ(s.now(), 100'500);
}

const char* box_assets = R"({"stage": {"width": 100, "height": 100, "fps": 30},
  "symbols": {"Box": {"pictures": [{"w": 10, "h": 10}]}}})";

TEST(TweenTest, ReachesItsEndValuesExactlyAndThenCompletes) {
    RuntimeFixture fx(box_assets);
    auto box = fx.add_to_stage("Box");
    box->x = 60;
    int done = 0;
    fx.runtime->tweens().to(box, 1.0, {.x = -1000.0, .y = -24.9}, [&] {
        ++done;
        // The final values are already in place when the completion callback runs.
        EXPECT_EQ(box->x, -1000.0);
    });
    fx.runtime->advance_ms(500);
    EXPECT_LT(box->x, 60);
    EXPECT_GT(box->x, -1000);
    EXPECT_EQ(done, 0);
    fx.runtime->advance_ms(600);
    // Compared exactly on purpose: the end value must be set as given, free of interpolation
    // rounding.
    EXPECT_EQ(box->x, -1000.0);
    EXPECT_EQ(box->y, -24.9);
    EXPECT_EQ(done, 1);
    fx.runtime->advance_ms(1000);
    EXPECT_EQ(done, 1);
}

TEST(TweenTest, NewTweenOfTheSameTargetReplacesTheRunningOne) {
    RuntimeFixture fx(box_assets);
    auto box = fx.add_to_stage("Box");
    int first_done = 0, second_done = 0;
    fx.runtime->tweens().to(box, 1.0, {.x = 500.0, .alpha = 0.0}, [&] { ++first_done; });
    fx.runtime->advance_ms(400);
    // The second tween names only x, so alpha must stay at this half-faded value.
    double mid_alpha = box->alpha;
    fx.runtime->tweens().to(box, 0.5, {.x = 330.0}, [&] { ++second_done; });
    fx.runtime->advance_ms(2000);
    EXPECT_EQ(box->x, 330.0);
    EXPECT_EQ(box->alpha, mid_alpha) << "the replaced tween moves nothing further";
    // A replaced tween does not report completion, so nothing may wait on its callback.
    EXPECT_EQ(first_done, 0);
    EXPECT_EQ(second_done, 1);
}

TEST(TweenTest, ZeroSecondsEndsAtOnce) {
    RuntimeFixture fx(box_assets);
    auto box = fx.add_to_stage("Box");
    int done = 0;
    fx.runtime->tweens().to(box, 0, {.x = 537.2, .y = 1289.9}, [&] { ++done; });
    // No time is advanced first: the values are set and the callback has run before to returns.
    EXPECT_EQ(box->x, 537.2);
    EXPECT_EQ(box->y, 1289.9);
    EXPECT_EQ(done, 1);
}

}  // namespace
