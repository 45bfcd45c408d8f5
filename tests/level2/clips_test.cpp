// Level 2's scene clips: the timed runs after a use, the blocker around
// them, what the last frame arms, and the clips stepped by their buttons.
#include "tests/common/param_name.h"
#include "tests/level2/level2_fixture.h"

namespace level2_test {
namespace {

struct Step {
    double after_ms;  // since the step before
    int frame;
    bool blocker;
};

struct RunCase {
    const char* name;
    int item;
    const char* scene;
    const char* target;
    const char* clip;
    std::vector<Step> steps;  // the first is right after the use
    const char* revealed;     // the pick-up or button its last frame arms
    bool hammer_done_once;    // the snowman already had the hammer: the bed uses it up
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class TimedRunTest : public Level2Test, public ::testing::WithParamInterface<RunCase> {};

TEST_P(TimedRunTest, StepsOnByItselfWithTheBlockerAroundIt) {
    const RunCase& c = GetParam();
    level().use[1] = c.hammer_done_once;
    give({c.item});
    ASSERT_TRUE(enter(c.scene));
    ASSERT_TRUE(play("tap level.stobj" + std::to_string(c.item) + "\ntap level." + c.target + "\n"));
    for (const Step& s : c.steps) {
        game->wait_ms(s.after_ms);
        EXPECT_EQ(at(c.clip).current_frame(), s.frame) << s.after_ms;
        EXPECT_EQ(at("panel_stop_mc").visible, s.blocker) << "frame " << s.frame;
    }
    EXPECT_TRUE(at(std::string(c.clip) + "." + c.revealed).visible);
    EXPECT_TRUE(play("tap level." + std::string(c.clip) + "." + c.revealed + "\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Level2, TimedRunTest,
    ::testing::Values(
        RunCase{"SnowPile", 15, "zoom9", "dust.hitstobj2", "dust",
                {{0, 2, true}, {199, 2, true}, {1, 3, true}, {600, 6, true}, {200, 7, false}}, "thing16", false},
        RunCase{"Bin", 16, "zoom10", "dusbin.hitstobj3", "dusbin",
                {{0, 2, true}, {1000, 7, true}, {200, 8, false}}, "zss181", false},
        RunCase{"Snowman", 10, "zoom8", "man.hitstobj1", "man", {{0, 2, true}, {600, 5, true}, {200, 6, false}},
                "thing15", false},
        RunCase{"Bed", 10, "zoom9", "bed.hitstobj11", "bed",
                {{0, 2, true}, {200, 3, true}, {200, 4, false}, {200, 5, false}}, "zss18", true}),
    test_support::printed_name);

TEST_F(Level2Test, TheLampLightsInStepsOf300MsWithoutTheBlocker) {
    give({12});
    ASSERT_TRUE(enter("zoom20"));
    ASSERT_TRUE(play("tap level.stobj12\ntap level.numm.hitstobj10\nexpect level.numm frame 2\n"
                     "expect level.panel_stop_mc visible false\nwait 299\nexpect level.numm frame 2\nwait 1\n"
                     "expect level.numm frame 3\nwait 300\nexpect level.numm frame 4\nwait 2000\n"));
    EXPECT_EQ(at("numm").current_frame(), 4);
    EXPECT_TRUE(level().use[10]);
}

// Used in the clock works: 200 ms after its frame 4 the level shows the
// clock scene, whose entry opens the clock.
TEST_F(Level2Test, TheClockMovesTheLevelToTheClockScene) {
    give({11});
    ASSERT_TRUE(enter("zoom11"));
    ASSERT_TRUE(play("tap level.stobj11\ntap level.place.hitstobj4\nwait 400\n"));
    EXPECT_EQ(at("place").current_frame(), 4);
    EXPECT_FALSE(at("panel_stop_mc").visible);
    ASSERT_TRUE(play("wait 199\nexpect scene zoom11\nwait 1\nexpect scene zoom12\n"));
    EXPECT_EQ(at("place").current_frame(), 5);
    EXPECT_EQ(level().backarray.back(), "bg1");
}

// Used where the clock scene is already shown: the move runs no entry, so
// the clock rests on frame 4 without its note until the next entry.
TEST_F(Level2Test, TheClockUsedInItsOwnSceneRestsUntilTheNextEntry) {
    give({11});
    ASSERT_TRUE(enter("zoom12"));
    ASSERT_TRUE(play("tap level.stobj11\ntap level.place.hitstobj4\nwait 1000\n"));
    EXPECT_EQ(level().scene(), "zoom12");
    EXPECT_EQ(at("place").current_frame(), 4);
    EXPECT_EQ(at("place").find_child("thing13"), nullptr);
    ASSERT_TRUE(enter("zoom12"));
    EXPECT_EQ(at("place").current_frame(), 5);
    EXPECT_TRUE(at("place.thing13").visible);
}

TEST_F(Level2Test, TheAdventBoxStepLeftEarlyIsTakenUpByTheNextEntry) {
    level().open[15] = true;
    level().use[6] = true;
    give({8});
    ASSERT_TRUE(enter("zoom19"));
    EXPECT_EQ(at("wood").current_frame(), 3);
    ASSERT_TRUE(play("tap level.stobj8\ntap level.wood.hitstobj7\nwait 100\ntap level.back_btn\nwait 500\n"));
    ASSERT_TRUE(enter("zoom19"));
    EXPECT_EQ(at("wood").current_frame(), 5);
    EXPECT_TRUE(play("tap level.wood.zs16\n"));
    EXPECT_TRUE(level().open[16]);
    EXPECT_EQ(at("wood").current_frame(), 6);
}

TEST_F(Level2Test, ThePresentBoxOpenedButNotEmptiedIsShutAgainOnReturn) {
    ASSERT_TRUE(enter("zoom13"));
    ASSERT_TRUE(play("tap level.box.zs12\n"));
    EXPECT_EQ(at("box").current_frame(), 2);
    ASSERT_TRUE(enter("zoom13"));
    EXPECT_EQ(at("box").current_frame(), 1);
    ASSERT_TRUE(play("tap level.box.zs12\ntap level.box.thing9\n"));
    EXPECT_EQ(at("box").current_frame(), 3);
    // The shelf of the side table shows the emptied box too, and has no button of its own.
    ASSERT_TRUE(enter("zoom3"));
    EXPECT_EQ(at("box").current_frame(), 3);
}

TEST_F(Level2Test, ButtonsSetTheirFlagAndStepTheirClip) {
    struct Case {
        const char* scene;
        const char* button;  // clicked in order
        const char* clip;
        int open_flag;
        int frame_after;  // once every timed step has run
    };
    const Case cases[] = {
        {"zoom4", "cup.cr.zs1", "cup.cr", 5, 2},    {"zoom13", "cal.zs13", "cal", 13, 4},
        {"zoom13", "cal.zs14", "cal", 14, 7},       {"zoom8", "friut.zs3", "friut", 7, 2},
        {"zoom8", "friut.zs4", "friut", 8, 3},      {"zoom8", "friut.zs5", "friut", 9, 4},
        {"zoom8", "friut.zs6", "friut", 10, 5},     {"zoom8", "friut.zs7", "friut", 11, 6},
        {"zoom19", "wood.zs15", "wood", 15, 2},
    };
    for (const Case& c : cases) {
        if (level().scene() != c.scene) {
            ASSERT_TRUE(enter(c.scene));
        }
        ASSERT_TRUE(play(std::string("tap level.") + c.button + "\n"));
        EXPECT_TRUE(level().open[c.open_flag]) << c.button;
        game->wait_ms(400);
        EXPECT_EQ(at(c.clip).current_frame(), c.frame_after) << c.button;
    }
    ASSERT_TRUE(enter("zoom8"));
    EXPECT_TRUE(play("tap level.friut.thing8\n"));
    EXPECT_TRUE(level().th[8]);
}

TEST_F(Level2Test, TheCalendarTurnsInTwoTimedRuns) {
    ASSERT_TRUE(enter("zoom13"));
    ASSERT_TRUE(play("tap level.cal.zs13\n"));
    EXPECT_EQ(at("cal").current_frame(), 2);
    ASSERT_TRUE(play("wait 200\nexpect level.cal frame 3\nwait 200\nexpect level.cal frame 4\nwait 1000\n"));
    EXPECT_EQ(at("cal").current_frame(), 4) << "frame 4 waits for its button";
    ASSERT_TRUE(play("tap level.cal.zs14\nwait 200\nexpect level.cal frame 6\nwait 200\n"));
    EXPECT_EQ(at("cal").current_frame(), 7);
}

}  // namespace
}  // namespace level2_test
