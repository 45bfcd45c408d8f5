// Level 4's four mini-puzzles: goal frames with their level conditions, the
// success steps (flag, hook, scene) and the presses they take and refuse.
#include <functional>

#include "tests/common/param_name.h"
#include "tests/level4/level4_fixture.h"

namespace level4_test {
namespace {

// One row holds what the parameterised tests need to reach, solve and leave one puzzle. The two
// numbers complete the names of the buttons on the way in: for solu1, level.hit2 and then
// level.zss1 lead to scene zoom2.
struct PuzzleCase {
    const char* name;
    int hub_link, zoom_button;
    const char* scene;         // the puzzle's close-up
    const char* parent;        // where success leads
    const char* part;          // part prefix
    int states;
    std::vector<int> goal;     // goal frame per part
    // Each function gives a reference into the level it is handed, so a test can clear a flag as
    // well as set it. The table is built before any fixture exists and so cannot refer to a level
    // itself.
    std::vector<std::function<bool&(level4::level4&)>> conditions;
    int solved_flag;
    std::vector<int> consumed;  // items its hook removes
};

const std::vector<PuzzleCase>& cases() {
    static const std::vector<PuzzleCase> table = {
        {"solu1", 2, 1, "zoom2", "zoom3", "s", 26, {8, 1, 16, 16, 25},
         {[](level4::level4& l) -> bool& { return l.th[1]; }}, 24, {1}},
        {"solu2", 6, 3, "zoom11", "zoom12", "s", 3, {2, 3, 2},
         {[](level4::level4& l) -> bool& { return l.open[21]; }, [](level4::level4& l) -> bool& { return l.th[11]; },
          [](level4::level4& l) -> bool& { return l.th[12]; }},
         25, {9, 11, 12}},
        {"solu3", 8, 5, "zoom18", "zoom19", "s", 3, {3, 3, 2},
         {[](level4::level4& l) -> bool& { return l.open[18]; }}, 26, {8}},
        {"solu4", 12, 6, "zoom30", "zoom31", "l", 5, {5, 4, 1, 2, 3},
         {[](level4::level4& l) -> bool& { return l.use[6]; }, [](level4::level4& l) -> bool& { return l.use[8]; },
          [](level4::level4& l) -> bool& { return l.use[9]; }, [](level4::level4& l) -> bool& { return l.use[11]; },
          [](level4::level4& l) -> bool& { return l.use[12]; }, [](level4::level4& l) -> bool& { return l.use[14]; },
          [](level4::level4& l) -> bool& { return l.use[15]; }, [](level4::level4& l) -> bool& { return l.use[17]; },
          [](level4::level4& l) -> bool& { return l.use[18]; }, [](level4::level4& l) -> bool& { return l.use[20]; }},
         27, {}},
    };
    return table;
}

// GoogleTest finds this by argument-dependent lookup, so failures and parameter listings show
// solu1 rather than the raw bytes of the struct.
void PrintTo(const PuzzleCase& c, std::ostream* os) { *os << c.name; }

class Puzzles : public Level4Test, public ::testing::WithParamInterface<PuzzleCase> {
protected:
    // Parts count from 1: part(2) is level.solu1.s2 for the first row and level.solu4.l2 for the
    // last.
    std::string part(int k) const { return std::string("level.") + GetParam().name + "." + GetParam().part + std::to_string(k); }
    // The wait lets the puzzle arm itself: presses made straight after the zoom button are
    // ignored, as a test below shows.
    void open_puzzle() {
        const PuzzleCase& c = GetParam();
        play("tap level.hit" + std::to_string(c.hub_link) + "\ntap level.zss" + std::to_string(c.zoom_button) +
             "\nexpect scene " + c.scene + "\nwait 150\n");
    }
    // Presses part k `times` times.
    void press(int k, int times) {
        std::string s;
        for (int i = 0; i < times; ++i) s += "tap " + part(k) + "\n";
        play(s);
    }
    // Sets every part from frame 1 to its goal frame.
    void set_goal_frames() {
        const auto& goal = GetParam().goal;
        // A goal frame g takes g - 1 presses, so solu2's 2, 3, 2 becomes 1, 2 and 1 presses. This
        // holds only while the parts stand on frame 1, as they do after the puzzle is opened
        // afresh.
        for (std::size_t k = 0; k < goal.size(); ++k) press(static_cast<int>(k) + 1, goal[k] - 1);
    }
    void hold_consumed() {
        for (int n : GetParam().consumed) hold({n});
        hold({4});  // an item the puzzle has no business with
    }
};

TEST_P(Puzzles, GoalFramesSolveNothingUntilTheConditionsHoldThenAPressAwayAndBackSolves) {
    const PuzzleCase& c = GetParam();
    // Every condition but one: the goal frames alone solve nothing.
    for (std::size_t missing = 0; missing < c.conditions.size(); ++missing) {
        SCOPED_TRACE("condition " + std::to_string(missing) + " missing");
        // Sets the others again too, since the round before left one of them false. A puzzle with
        // one condition gets a single round with that flag off.
        for (std::size_t i = 0; i < c.conditions.size(); ++i) c.conditions[i](level()) = i != missing;
        open_puzzle();
        set_goal_frames();
        play("wait 400\nexpect scene " + std::string(c.scene) + "\n");
        EXPECT_FALSE(level().open[c.solved_flag]);
        // Going back to bg1 puts the hub link within reach for the next round, and leaving the
        // puzzle returns its parts to frame 1.
        play("tap level.back_btn\ntap level.back_btn\nexpect scene bg1\n");
    }
    for (const auto& condition : c.conditions) condition(level()) = true;
    hold_consumed();
    const int ads = interstitials();
    open_puzzle();
    set_goal_frames();  // the last press reaches the goal: solved
    EXPECT_EQ(interstitials(), ads + 1);
    // The parts take no more presses; the success steps come 300 ms later.
    const int frame = at(part(1)).current_frame();
    press(1, 1);
    EXPECT_EQ(at(part(1)).current_frame(), frame);
    // Looks at both sides of the 300 ms step: still in the close-up at 250, in the parent scene at
    // 350.
    play("wait 250\nexpect scene " + std::string(c.scene) + "\nwait 100\nexpect scene " + c.parent + "\n");
    EXPECT_TRUE(level().open[c.solved_flag]);
    EXPECT_EQ(bar(), std::vector<int>{4});
}

TEST_P(Puzzles, APartOnItsLastStateStepsBackToFrameOne) {
    open_puzzle();
    press(1, GetParam().states - 1);
    EXPECT_EQ(at(part(1)).current_frame(), GetParam().states);
    press(1, 1);
    EXPECT_EQ(at(part(1)).current_frame(), 1);
}

TEST_P(Puzzles, PressesBeforeThePuzzleIsArmedDoNothingAndLeavingResetsIt) {
    const PuzzleCase& c = GetParam();
    play("tap level.hit" + std::to_string(c.hub_link) + "\ntap level.zss" + std::to_string(c.zoom_button) + "\n");
    press(2, 1);
    EXPECT_EQ(at(part(2)).current_frame(), 1);
    play("wait 100\n");
    // Two presses reach frame 3 in every puzzle, as the smallest has 3 states and does not wrap
    // yet.
    press(2, 2);
    EXPECT_EQ(at(part(2)).current_frame(), 3);
    play("tap level.back_btn\ntap level.zss" + std::to_string(c.zoom_button) + "\nwait 150\n");
    EXPECT_EQ(at(part(2)).current_frame(), 1);
}

INSTANTIATE_TEST_SUITE_P(Level4, Puzzles, ::testing::ValuesIn(cases()),
                         test_support::printed_name);

using PuzzleDetails = Level4Test;

TEST_F(PuzzleDetails, TheLetterLocksSecondWheelComesBackToAFromZ) {
    play("tap level.hit2\ntap level.zss1\nwait 150\n");
    std::string s;
    // 7, 15, 15 and 24 presses give frames 8, 16, 16 and 25, while wheel 2 already stands on its
    // goal, frame 1.
    for (auto [k, n] : {std::pair{1, 7}, {3, 15}, {4, 15}, {5, 24}})
        for (int i = 0; i < n; ++i) s += "tap level.solu1.s" + std::to_string(k) + "\n";
    play(s + "wait 400\nexpect scene zoom2\n");  // H A P P Y without the card
    // The card comes; the goal is tested again only by a press, here a full turn of wheel 2.
    level().th[1] = true;
    s.clear();
    // 25 presses take the wheel from frame 1 to 26, off its goal; the 26th press wraps it to 1 and
    // is the one that solves.
    for (int i = 0; i < 25; ++i) s += "tap level.solu1.s2\n";
    play(s + "expect level.solu1.s2 frame 26\n");
    EXPECT_FALSE(level().open[24]);
    play("tap level.solu1.s2\nexpect level.solu1.s2 frame 1\nwait 300\nexpect scene zoom3\n");
    EXPECT_TRUE(level().open[24]);
}

TEST_F(PuzzleDetails, TheNumberLockDoesNotAskForTheCandlesThemselves) {
    // The ten flags are solu4's conditions. use[7] is not among them and stays false to the end,
    // which shows the lock does not depend on it.
    for (int n : {6, 8, 9, 11, 12, 14, 15, 17, 18, 20}) level().use[n] = true;
    play(R"(
tap level.hit12
tap level.zss6
wait 150
tap level.solu4.l1
tap level.solu4.l1
tap level.solu4.l1
tap level.solu4.l1
tap level.solu4.l2
tap level.solu4.l2
tap level.solu4.l2
tap level.solu4.l4
tap level.solu4.l5
tap level.solu4.l5
wait 300
expect scene zoom31
expect level.zss6 visible false
expect level.cup3.cu2 frame 2
)");
    EXPECT_TRUE(level().open[27]);
    EXPECT_FALSE(level().use[7]);
}

TEST_F(PuzzleDetails, TheColourLockRemovesItsThreeItemsAndTheRestStayPacked) {
    level().open[21] = level().th[11] = level().th[12] = true;
    hold({9, 4, 11, 6, 12, 10});
    play("expect level.nhit visible false\n");  // slot 6 taken: the next arrow is on
    play(R"(
tap level.hit6
tap level.zss3
wait 150
tap level.solu2.s1
tap level.solu2.s2
tap level.solu2.s2
tap level.solu2.s3
wait 300
expect scene zoom12
expect level.nhit visible true
)");
    EXPECT_EQ(bar(), (std::vector<int>{4, 6, 10}));
    // refid is the slot number counted from 1: items 4, 6 and 10 end in slots 1, 2 and 3.
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(level().items[static_cast<std::size_t>(bar()[s - 1])].refid, s);
    EXPECT_EQ(item(10).x, level().slot_marker(3).x);
    for (int n : {9, 11, 12}) EXPECT_FALSE(item(n).visible) << n;
}

}  // namespace
}  // namespace level4_test
