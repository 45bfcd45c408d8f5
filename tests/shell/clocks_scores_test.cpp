/*
 * Checks the second counter that each level has and the score worked out from it. A running clock
 * adds one to timeCount(n) every second and rewrites the minute and second texts; stop_level_clock
 * or scoreFunc ends it. scoreFunc then turns the count into gameScore(n), and for some levels it
 * saves first.
 */
#include "shell_fixture.h"

using shell_test::ShellGame;

namespace {

// The count just before one tick, and the two texts expected just after it.
struct TickCase {
    int count_before;
    const char* min;
    const char* sec;
};

TEST(LevelClock, TickTextsHaveTwoDigitsAtLeast) {
    // 64 becomes 65, which is 1 minute 5 and needs the padding; 5999 becomes 6000, which is 100
    // minutes and must not be cut to two digits.
    const TickCase cases[] = {
        {58, "00", "59"}, {59, "01", "00"}, {64, "01", "05"}, {5999, "100", "00"}, {0, "00", "01"},
    };
    for (const TickCase& c : cases) {
        ShellGame g;
        g.shell().timeCount(5) = c.count_before;
        g.shell().start_level_clock(5);
        g.wait(999);
        EXPECT_EQ(g.shell().timeCount(5), c.count_before) << "the first tick comes one second after the start";
        g.wait(1);
        EXPECT_EQ(g.shell().timeCount(5), c.count_before + 1);
        // The texts are optional values; "none" turns a missing one into a readable failure.
        EXPECT_EQ(g.shell().min(5).value_or("none"), c.min) << c.count_before;
        EXPECT_EQ(g.shell().sec(5).value_or("none"), c.sec) << c.count_before;
    }
}

TEST(LevelClock, ClockIdLivesInTheLevelsOwnField) {
    ShellGame g;
    for (int n = 1; n <= 16; ++n) g.shell().start_level_clock(n);
    g.wait(3000);
    for (int n = 1; n <= 16; ++n) {
        EXPECT_EQ(g.shell().timeCount(n), 3) << n;
        EXPECT_TRUE(g.runtime().scheduler().is_active(g.shell().tId(n))) << n;
    }
    // Stopping one of sixteen running clocks must leave its neighbours alone: level 8 goes on from
    // 3 to 5.
    g.shell().stop_level_clock(9);
    g.wait(2000);
    EXPECT_EQ(g.shell().timeCount(9), 3);
    EXPECT_EQ(g.shell().timeCount(8), 5);
}

// Starting a clock that already runs cancels the running one first, so at
// most one clock counts for a level.
TEST(LevelClock, StartingARunningClockReplacesIt) {
    ShellGame g;
    g.shell().start_level_clock(5);
    int first = g.shell().tId(5);
    g.wait(500);
    g.shell().start_level_clock(5);
    EXPECT_FALSE(g.runtime().scheduler().is_active(first));
    // The new clock ticks ten times in this span. Had the old one survived, its own ticks would
    // bring the count to about 20.
    g.wait(10000);
    EXPECT_EQ(g.shell().timeCount(5), 10);
    g.shell().scoreFunc(5);
    int after = g.shell().timeCount(5);
    g.wait(5000);
    EXPECT_EQ(g.shell().timeCount(5), after) << "the score method must stop the only clock";
}

TEST(LevelClock, StoppingAnIdThatNoLongerRunsDoesNothing) {
    ShellGame g;
    g.shell().stop_level_clock(3);  // id 0
    g.shell().start_level_clock(3);
    g.shell().stop_level_clock(3);
    // The second stop finds an id that has already ended, and clocks started later must still
    // work.
    g.shell().stop_level_clock(3);
    g.shell().start_level_clock(4);
    g.wait(2000);
    EXPECT_EQ(g.shell().timeCount(3), 0);
    EXPECT_EQ(g.shell().timeCount(4), 2);
}

struct ScoreCase {
    int seconds;
    int score;
};

TEST(LevelScore, FiftyThousandOverSecondsTimesHundredCutToWhole) {
    // 5000000 / 7 is 714285.7 and gives 714285, so the score is cut and not rounded. Zero seconds
    // gives 0 instead of a division by zero.
    const ScoreCase cases[] = {{60, 83333}, {150, 33333}, {600, 8333}, {100, 50000}, {7, 714285}, {1, 5000000}, {0, 0}};
    for (const ScoreCase& c : cases) {
        ShellGame g;
        g.shell().timeCount(8) = c.seconds;
        g.shell().scoreFunc(8);
        EXPECT_EQ(g.shell().gameScore(8), c.score) << c.seconds << " s";
    }
}

// Levels 5, 6, 7, 9, 11, 13, 14 and 15 save before the score; the others do not.
TEST(LevelScore, EightScoreMethodsSaveFirst) {
    for (int n = 1; n <= 16; ++n) {
        bool saves = n == 5 || n == 6 || n == 7 || n == 9 || n == 11 || n == 13 || n == 14 || n == 15;
        ShellGame g;
        g.shell().lev = n;
        g.shell().timeCount(n) = 40;
        // The clock is started only so that the check below can show scoreFunc stopping it.
        g.shell().start_level_clock(n);
        g.log().clear();
        g.shell().scoreFunc(n);
        EXPECT_EQ(g.count("store Plovrin flush"), saves ? 1 : 0) << "level " << n;
        EXPECT_EQ(g.count("store Plovrin write timeCount" + std::to_string(n) + " 40"), saves ? 1 : 0) << n;
        EXPECT_FALSE(g.shell().level_clock_running(n)) << n;
        EXPECT_EQ(g.shell().gameScore(n), 125000) << n;
    }
}

}  // namespace
