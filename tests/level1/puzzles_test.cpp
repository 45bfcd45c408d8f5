/*
 * Plays level 1's puzzles with script lines and checks scenes, clip frames, bar items and the
 * level's flags after them. Each test calls start_level first; conditions that belong to other
 * parts of the level are written as flags or given as items. Several lock tests first reach the
 * goal position with a condition missing and expect the scene unchanged after 400 ms. Then they
 * supply the condition and turn a control round to its goal again, because it is a press that
 * tests the lock.
 */
#include <string>
#include <vector>

#include "tests/level1/level1_fixture.h"

namespace level1_test {
namespace {

std::string taps(const std::string& part, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "tap " + part + "\n";
    return out;
}

TEST_F(Level1Test, CupboardLockOpensTheCupboard) {
    start_level();
    play("tap level.hit1\ntap level.zss1\nwait 150");
    const int before = interstitials();
    // The wheels start on frame 1 and a press moves a wheel one frame on, so each entry is the
    // goal less one: wheel 1 takes 2 presses to reach 3.
    const int steps[] = {2, 1, 3, 3, 2, 3, 2, 1};  // to 3 2 4 4 3 4 3 2
    std::string script;
    for (int s = 1; s <= 8; ++s) script += taps("level.sol1.s" + std::to_string(s), steps[s - 1]);
    play(script);
    EXPECT_EQ(interstitials(), before + 1);  // at the last press
    // The scene follows 300 ms after the solving press. The tap at 299 ms would turn wheel 1 on if
    // it were still live; frame 3 shows that the solved lock takes no more presses.
    play("wait 299\nexpect scene zoom1\ntap level.sol1.s1\nexpect level.sol1.s1 frame 3\nwait 1\nexpect scene zoom2\n"
         "expect level.cup1 frame 2\nexpect level.zss1 visible false\nexpect level.cup1.thing3 visible true");
    EXPECT_TRUE(level().open[1]);
}

// Lever 1 runs through frames 1, 2 and 3 and back to 1, and only frame 3 shows levers 5 and 6.
// Lever 6 is pressed once while shown and still stands on frame 2 after lever 1 hides it, so
// hiding does not reset it.
TEST_F(Level1Test, ChestLeversShowTheLastTwoOnlyWhileLeverOneIsUp) {
    start_level();
    play(R"(tap level.hit8
tap level.zss3
expect level.puc.m5 visible false
expect level.puc.m6 visible false
wait 150
tap level.puc.m1
expect level.puc.m5 visible false
tap level.puc.m1
expect level.puc.m1 frame 3
expect level.puc.m5 visible true
expect level.puc.m6 visible true
tap level.puc.m6
tap level.puc.m1
expect level.puc.m1 frame 1
expect level.puc.m5 visible false
expect level.puc.m6 frame 2)");
}

TEST_F(Level1Test, ChestLeversNeedTheLetterRead) {
    start_level();
    give(20);
    // These presses set the goal position with item 20 held but open[24] still unset. The 400 ms
    // wait outlasts the 300 ms a solved lock takes to change the scene, so zoom13 means that no
    // success is pending.
    play("tap level.hit8\ntap level.zss3\nwait 150\n" + taps("level.puc.m1", 2) + "tap level.puc.m2\ntap level.puc.m3\n"
         "tap level.puc.m4\ntap level.puc.m5\n" + taps("level.puc.m6", 2) + "wait 400\nexpect scene zoom13");
    level().open[24] = true;
    // on the goal again after switch 2 went down and up: solved
    play(taps("level.puc.m2", 2) + "wait 300\nexpect scene zoom14\nexpect level.cu frame 2\nexpect level.zss3 visible false");
    EXPECT_TRUE(level().open[2]);
    EXPECT_FALSE(holds(20));
}

TEST_F(Level1Test, PumpkinLockNeedsTheThreeGears) {
    start_level();
    give(15);
    give(16);
    const std::string goal = taps("level.sol3.l1", 2) + taps("level.sol3.l2", 2) + taps("level.sol3.l3", 3);
    play("tap level.hit11\ntap level.zss4\nwait 150\n" + goal + "wait 400\nexpect scene zoom24");
    give(17);
    // Four presses take l1 once round to the same position, so the last of them tests the goal
    // with all three gears held.
    play(taps("level.sol3.l1", 4) + "wait 300\nexpect scene zoom25\nexpect level.pumpkin frame 2\n"
         "expect level.pumpkin.thing18 visible true\nexpect level.zss4 visible false");
    for (int n : {15, 16, 17}) EXPECT_FALSE(holds(n)) << "item " << n;
    EXPECT_EQ(level().item_count(), 0);
}

class CupGameOrder : public Level1Test, public ::testing::WithParamInterface<std::vector<int>> {};

TEST_P(CupGameOrder, PrizeIsUnderTheLastCupPressed) {
    const std::vector<int> order = GetParam();
    start_level();
    play("tap level.hit12\ntap level.cup2.zs8\nwait 150");
    const int before = interstitials();
    // With {2, 3, 1}, cups 2 and 3 stop on frame 2 and cup 1 on frame 3. If a second tap on a cup
    // counted, the third press would come in the second round and open[29] would be set too early.
    for (int i = 0; i < 3; ++i) {
        const std::string cup = "level.cup2.toypuz.m" + std::to_string(order[i]);
        play("tap " + cup + "\ntap " + cup);  // a cup takes one press only
        EXPECT_EQ(clip(cup).current_frame(), i < 2 ? 2 : 3) << "cup " << order[i];
        EXPECT_EQ(level().open[29], i == 2);
    }
    EXPECT_EQ(level().toyc, order[2]);
    EXPECT_EQ(interstitials(), before + 1);
    // the dome shows the outcome on every later entry, in both views
    play("tap level.back_btn");
    for (int m = 1; m <= 3; ++m)
        EXPECT_EQ(clip("level.cup2.m" + std::to_string(m)).current_frame(), m == order[2] ? 3 : 2) << "hub cup " << m;
    play("tap level.hit12");
    for (int m = 1; m <= 3; ++m)
        EXPECT_EQ(clip("level.cup2.toypuz.m" + std::to_string(m)).current_frame(), m == order[2] ? 3 : 2) << "cup " << m;
}

INSTANTIATE_TEST_SUITE_P(Level1, CupGameOrder,
                         ::testing::Values(std::vector<int>{2, 3, 1}, std::vector<int>{1, 2, 3}, std::vector<int>{3, 1, 2}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them unique; {2, 3, 1} becomes cups_2_3_1.
                             std::string name = "cups";
                             for (int cup : info.param) name += "_" + std::to_string(cup);
                             return name;
                         });

// The prize cup goes from frame 3 to 4 when its piece is taken, and both views keep frame 4. The
// last tap on cup 3 comes 150 ms after the new entry, the same wait the first presses had, so an
// unchanged frame 2 means the game is over.
TEST_F(Level1Test, CupGamePrizeTakenShowsTheEmptiedCupAndTheGameStaysOver) {
    start_level();
    play(R"(tap level.hit12
tap level.cup2.zs8
wait 150
tap level.cup2.toypuz.m2
tap level.cup2.toypuz.m3
tap level.cup2.toypuz.m1
tap level.cup2.toypuz.m1.thing22
expect level.cup2.toypuz.m1 frame 4
expect level.txt1 text 1
tap level.back_btn
expect level.cup2.m1 frame 4
tap level.hit12
expect level.cup2.toypuz.m1 frame 4
expect level.cup2.toypuz.m2 frame 2
wait 150
tap level.cup2.toypuz.m3
expect level.cup2.toypuz.m3 frame 2)");
    EXPECT_TRUE(level().g[22]);
    EXPECT_EQ(level().toyc, 1);
}

TEST_F(Level1Test, LetterLockNeedsTheFruitBasketOpened) {
    start_level();
    level().use[3] = true;  // the padlock is off
    std::string goal;
    // The wheels start on A, so a count is the letter's distance from A: T takes 19 presses, and
    // the A wheel takes none.
    const int steps[] = {19, 7, 0, 13, 10, 18};  // to T H A N K S
    for (int a = 1; a <= 6; ++a) goal += taps("level.sol5.a" + std::to_string(a), steps[a - 1]);
    play("tap level.hit13\ntap level.zss5\nexpect level.lock frame 4\nwait 150\n" + goal + "wait 400\nexpect scene zoom27");
    level().open[30] = true;
    // The third wheel already stands on A; 26 presses take it through the alphabet and back, and
    // the last of them tests the lock with open[30] set.
    play(taps("level.sol5.a3", 26) + "wait 300\nexpect scene zoom28\nexpect level.lock.lo frame 4\n"
         "expect level.zss5 visible false\ntap level.lock.lo.thing9\nexpect level.stobj9 visible true");
    EXPECT_TRUE(level().open[22]);
}

TEST_F(Level1Test, DoorWheelFiveSkipsTwoUntilTheCookbookIsRead) {
    start_level();
    play("tap level.hit15\ntap level.zss6\nwait 150");
    // The wheel goes from 1 straight to 4 as long as open[20] is unset, so frame 2, which the goal
    // needs, cannot be reached. Seven presses end on frame 4.
    std::vector<int> seen;
    for (int i = 0; i < 7; ++i) {
        play("tap level.sol7.s5");
        seen.push_back(clip("level.sol7.s5").current_frame());
    }
    EXPECT_EQ(seen, (std::vector<int>{4, 5, 6, 7, 8, 1, 4}));
    // every other wheel on its goal: still shut without the last page read
    play(taps("level.sol7.s1", 2) + taps("level.sol7.s2", 5) + taps("level.sol7.s3", 4) + taps("level.sol7.s4", 2) +
         "wait 400\nexpect scene zoom31");
    level().open[20] = true;
    // From frame 4, five presses give 5, 6, 7, 8 and 1. With open[20] set the sixth gives 2 in
    // place of 4, which completes the goal.
    play(taps("level.sol7.s5", 5) + "expect level.sol7.s5 frame 1\ntap level.sol7.s5\nexpect level.sol7.s5 frame 2\n"
         "wait 300\nexpect screen escapepage");
    EXPECT_TRUE(level().open[35]);
}

// The sorting puzzle with all nine flowers in pot II: moves 1, 4, 8 to pot I
// and 2, 6, 7 to pot III.
const char* sort_into_pots = R"(tap level.flowpuz.flo2.f1
tap level.flowpuz.flo1.ff1
tap level.flowpuz.flo2.f4
tap level.flowpuz.flo1.ff1
tap level.flowpuz.flo2.f8
tap level.flowpuz.flo1.ff1
tap level.flowpuz.flo2.f2
tap level.flowpuz.flo3.ff3
tap level.flowpuz.flo2.f6
tap level.flowpuz.flo3.ff3
tap level.flowpuz.flo2.f7
tap level.flowpuz.flo3.ff3
)";

TEST_F(Level1Test, FlowerSortingMovesTheSelectedFlowerAndWaitsForThePumpSwitches) {
    start_level();
    give(11);
    play("tap level.hit4\nwait 150\ntap level.stobj11\ntap level.hitstobj22");
    // a press on a control with no flower selected moves nothing
    play("tap level.flowpuz.flo1.ff1\nexpect level.flowpuz.flo2.f1 visible true");
    play("tap level.flowpuz.flo2.f3");
    EXPECT_TRUE(clip("level.flowpuz.flo2.f3").glow.has_value());
    play("tap level.flowpuz.flo2.f5");
    EXPECT_FALSE(clip("level.flowpuz.flo2.f3").glow.has_value());
    EXPECT_TRUE(clip("level.flowpuz.flo2.f5").glow.has_value());
    // Flower 5 goes to pot III and back, which leaves all nine in pot II again, as sort_into_pots
    // expects.
    play("tap level.flowpuz.flo3.ff3\nexpect level.flowpuz.flo3.f5 visible true\nexpect level.flowpuz.flo2.f5 visible false\n"
         "tap level.flowpuz.flo3.f5\ntap level.flowpuz.flo2.ff2\nexpect level.flowpuz.flo2.f5 visible true");
    // ll and lll hold the flowers of pots II and III by flower number; a move sets one flag and
    // clears the other.
    EXPECT_TRUE(level().ll[5] && !level().lll[5]);
    const int before = interstitials();
    play(sort_into_pots);
    // sorted, but the pump's switches are off: no success
    EXPECT_EQ(interstitials(), before);
    EXPECT_FALSE(level().open.any(26, 28));
    play("tap level.back_btn\ntap level.hit2\ntap level.zss2\ntap level.pump.s1\ntap level.pump.s2\ntap level.pump.s3\n"
         "tap level.back_btn\ntap level.back_btn\ntap level.hit4\nwait 150");
    // the rebuilt puzzle shows the sorted flowers from the flags; moving flower 9
    // into the pot it already stands in tests the goal again: pot II was last
    play(R"(expect level.flowpuz.flo1.f4 visible true
expect level.flowpuz.flo2.f4 visible false
tap level.flowpuz.flo2.f9
tap level.flowpuz.flo2.ff2
expect level.zss12 visible true
expect level.zss11 visible false
expect level.zss13 visible false
expect level.flowpuz.flo2.ff2 visible false
expect level.flowpuz.flo2.thing23 visible true)");
    // open[26], open[27] and open[28] record which pot, I, II or III, received the last flower.
    EXPECT_TRUE(level().open[27]);
    EXPECT_FALSE(level().open[26] || level().open[28]);
    EXPECT_EQ(interstitials(), before + 1);
    // pot II's piece is taken right here; then no zoom button leads to the pot
    play("tap level.flowpuz.flo2.thing23\nexpect level.txt1 text 1\ntap level.back_btn\ntap level.hit4\n"
         "expect level.zss12 visible false\nexpect level.flowpuz.flo2.thing23 visible false");
}

TEST_F(Level1Test, FlowerSortingSolvedStaysSolvedOnALaterVisit) {
    start_level();
    auto& lv = level();
    // Index 0 is unused. Flowers 1, 4 and 8 stand in pot I, 3, 5 and 9 in II, and 2, 6 and 7 in
    // III, the same sorting that sort_into_pots produces.
    const int pots[10] = {0, 1, 3, 2, 1, 2, 3, 3, 1, 2};  // pot of flower n
    for (int n = 1; n <= 9; ++n) (pots[n] == 1 ? lv.l : pots[n] == 2 ? lv.ll : lv.lll)[n] = true;
    for (int n = 31; n <= 33; ++n) lv.open[n] = true;
    lv.open[26] = true;  // solved with pot I last
    lv.use[21] = true;
    play(R"(tap level.hit4
expect level.zss11 visible true
expect level.zss12 visible false
expect level.flowpuz.flo1.ff1 visible false
expect level.flowpuz.flo1.thing23 visible true
wait 150)");
    const int before = interstitials();
    play("tap level.flowpuz.flo1.f1\ntap level.flowpuz.flo3.ff3\nexpect level.flowpuz.flo1.f1 visible true\n"
         "expect level.flowpuz.flo3.f1 visible false");
    EXPECT_EQ(interstitials(), before + 1);  // the goal still holds: listeners removed, checkpoint again
    play("tap level.flowpuz.flo1.f4");
    EXPECT_FALSE(clip("level.flowpuz.flo1.f4").glow.has_value());  // no flower takes a press any more
    // pot I's piece is not armed in the puzzle: it is taken in the pot's close-up
    play(R"(tap level.zss11
expect scene zoom35
expect level.flo1.f1 visible true
expect level.flo1.f4 visible true
expect level.flo1.f8 visible true
expect level.flo1.f2 visible false
tap level.flo1.thing23
expect level.flo1.thing23 visible false
tap level.back_btn
expect scene zoom6
expect level.zss11 visible false)");
    EXPECT_TRUE(lv.g[23]);
}

}  // namespace
}  // namespace level1_test
