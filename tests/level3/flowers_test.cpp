/*
 * Covers the six flowers in the bottles, which must bloom in seed order to open the drawer, and
 * how bottles, flowers and drawer look from the other scenes. The fixture sets the pegs and fills
 * the bottles before it enters z15, where a flower goes from frame 1 to 2 to 3 with two taps and
 * its hj flag follows 100 ms after the second. When all six flags stand, a[2] is set and the level
 * moves to z5. Most surprises come from that delay between frame and flag.
 */
#include "tests/level3/level3_fixture.h"

namespace level3_test {
namespace {

// Bottle k holds the seed of order k, so flower j stands in bottle j.
class Flowers : public Level3Play {
protected:
    // The pegs must be set before hit13 is tapped, because a flower takes taps only if they were
    // set when it was shown.
    void SetUp() override {
        Level3Play::SetUp();
        set_pegs();
        fill_bottles_in_order();
        tap("level.hit13");
        ASSERT_EQ(scene(), "z15");
    }
    std::string flower(int j) { return "level." + level3::bottle_name(j) + ".flo_bot"; }
    void tap_flower(int j) { tap(flower(j) + ".flo_hit" + std::to_string(j)); }
    // Two taps, then time for the flag to follow.
    void bloom(int j) {
        tap_flower(j);
        tap_flower(j);
        // 150 ms is longer than the flag's 100 ms but, after the sixth flower, still short of the
        // 200 ms at which the scene changes.
        wait(150);
    }
    int at(int j) { return frame(flower(j)); }
};

// The last flower is tapped by hand instead of through bloom, so that the 200 ms can be measured
// from its second tap.
TEST_F(Flowers, BloomingInSeedOrderOpensTheDrawer200msAfterTheSixth) {
    for (int j = 1; j <= 5; ++j) bloom(j);
    tap_flower(6);
    tap_flower(6);
    EXPECT_EQ(at(6), 3);
    wait(199);
    EXPECT_EQ(scene(), "z15");
    EXPECT_FALSE(level().a[2]);
    wait(1);
    EXPECT_TRUE(level().a[2]);
    EXPECT_EQ(scene(), "z5");
    EXPECT_EQ(frame("level.draw1"), 2);
    EXPECT_TRUE(shown("level.draw1.dr1"));
}

TEST_F(Flowers, EachBloomSetsItsFlag100msLater) {
    tap_flower(1);
    EXPECT_EQ(at(1), 2);
    tap_flower(1);
    EXPECT_EQ(at(1), 3);
    wait(99);
    EXPECT_FALSE(level().hj[1]);
    wait(1);
    EXPECT_TRUE(level().hj[1]);
}

// A flower that blooms out of order is not closed by the check, only by the next tap on an earlier
// flower, which clears its flag too.
TEST_F(Flowers, TheLastFlowerFirstIsClosedByTheNextTap) {
    bloom(6);
    wait(300);
    EXPECT_EQ(scene(), "z15") << "the check finds five flowers closed";
    EXPECT_FALSE(level().a[2]);
    EXPECT_TRUE(level().hj[6]);
    tap_flower(1);
    EXPECT_EQ(at(6), 1);
    EXPECT_FALSE(level().hj[6]);
}

// A tap leaves the flagged blooms before it alone: 5 opens halfway beside 1 to 3, then the tap on
// 4 closes 5 again.
TEST_F(Flowers, ATapOnALaterFlowerKeepsTheEarlierBloomsAndItselfClosesAgain) {
    for (int j = 1; j <= 3; ++j) bloom(j);
    tap_flower(5);
    EXPECT_EQ(at(5), 2);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(at(j), 3) << "flower " << j;
    tap_flower(4);
    EXPECT_EQ(at(5), 1);
    EXPECT_EQ(at(4), 2);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(at(j), 3) << "flower " << j;
}

TEST_F(Flowers, ATapTooSoonAfterABloomClosesItUntilItsFlagHasCaughtUp) {
    bloom(1);
    tap_flower(2);
    tap_flower(2);
    // Only 50 of flower 2's 100 ms have passed, so the tap on 3 takes it for unbloomed and closes
    // it. The pending flag still arrives after 50 + 60 = 110 ms, with the flower shut, and the
    // next tap then redraws it from the flag.
    wait(50);
    tap_flower(3);
    EXPECT_EQ(at(2), 1) << "flower 2's flag is not set yet";
    wait(60);
    EXPECT_TRUE(level().hj[2]);
    tap_flower(3);
    EXPECT_EQ(at(3), 3);
    EXPECT_EQ(at(2), 3) << "the re-test brings flower 2 back into bloom";
}

TEST_F(Flowers, LeavingTheBottlesGivesUpTheBlooms) {
    for (int j = 1; j <= 4; ++j) bloom(j);
    tap("level.back_btn");
    tap("level.hit13");
    for (int j = 1; j <= 6; ++j) {
        EXPECT_EQ(at(j), 1) << "flower " << j;
        EXPECT_FALSE(level().hj[j]) << "hj" << j;
    }
}

TEST_F(Flowers, WithAllBloomsTheHubHidesTheBottlesAndTheOtherViewsShowThemInBloom) {
    for (int j = 1; j <= 6; ++j) bloom(j);
    // With the 150 ms inside bloom this makes 250 ms after the sixth flower, past the 200 ms of
    // the scene change.
    wait(100);
    ASSERT_EQ(scene(), "z5");
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(at(k), 3) << "z5, bottle " << k;
    tap("level.back_btn");
    EXPECT_FALSE(shown("level.hit13"));
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(at(k), 3) << "hub, bottle " << k;
    wait(500);
    EXPECT_EQ(scene(), "bg1") << "the hub's flowers in bloom do not move the level";
    for (const char* label : {"z14", "z18"}) {
        enter(label);
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(at(k), 3) << label << ", bottle " << k;
    }
    // z25 is the exception: its bottles show the flowers closed even when every flag is set.
    enter("z25");
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(at(k), 1) << "z25, bottle " << k;
}

// The sixth bloom's flag is still pending when the player leaves: the hub
// keeps its way back to the bottles, whose next entry settles the puzzle.
TEST_F(Flowers, LeavingJustAfterTheSixthBloomLeavesTheWayBackOpen) {
    for (int j = 1; j <= 5; ++j) bloom(j);
    tap_flower(6);
    tap_flower(6);
    tap("level.back_btn");
    // The sixth flag still lands while the hub is shown, but a[2] is not set there.
    wait(300);
    EXPECT_EQ(scene(), "bg1");
    EXPECT_FALSE(level().a[2]);
    ASSERT_TRUE(level().hj.all(1, 6));
    // A short trip to another scene makes the hub build itself again, now with all six flags set.
    // It must still offer hit13, since a[2] is false.
    tap("level.hit6");
    tap("level.back_btn");
    EXPECT_EQ(frame("level.bot1_mc1.flo_bot"), 3);
    ASSERT_TRUE(shown("level.hit13"));
    tap("level.hit13");
    EXPECT_TRUE(level().a[2]);
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(at(j), 3);
    wait(200);
    EXPECT_EQ(scene(), "z5");
}

class FlowersBeforeThePegs : public Level3Play {};

TEST_F(FlowersBeforeThePegs, AnswerOnlyFromTheFirstEntryAfterTheLastPeg) {
    // These are five of the six pegs; a[10] is the last one and is set only after the first entry.
    for (int n = 5; n <= 9; ++n) level().a[n] = true;
    fill_bottles_in_order();
    tap("level.hit13");
    tap("level.bot1_mc1.flo_bot.flo_hit1");
    EXPECT_EQ(frame("level.bot1_mc1.flo_bot"), 1);
    level().a[10] = true;
    tap("level.bot1_mc1.flo_bot.flo_hit1");
    EXPECT_EQ(frame("level.bot1_mc1.flo_bot"), 1) << "registered only when the flower is shown";
    tap("level.back_btn");
    tap("level.hit13");
    tap("level.bot1_mc1.flo_bot.flo_hit1");
    EXPECT_EQ(frame("level.bot1_mc1.flo_bot"), 2);
}

TEST_F(Level3Play, BottlesShowTheirSeedInEveryScene) {
    // The index is (bottle - 1) * 6 + order, so bottle 1 with order 6 is v[6]. A filled bottle
    // shows frame order + 1, here 7, and an empty one stays on frame 1. b[1] is left false, so the
    // hotspot in z15 hides on the v flag alone.
    level().v[6] = true;  // bottle 1 holds the seed of order 6
    for (const char* label : {"z5", "bg1", "z14", "z18", "z25", "z15"}) {
        enter(label);
        EXPECT_EQ(frame("level.bot1_mc1"), 7) << label;
        EXPECT_EQ(frame("level.bot2_mc2"), 1) << label;
    }
    EXPECT_FALSE(shown("level.bothit1")) << "z15 hides a filled bottle's hotspot";
}

// bt[5] records the pick-up, so each view keeps the drawer open on frame 2 and only hides the drum
// in it.
TEST_F(Level3Play, DrumOneOnceTakenLeavesTheDrawerEmptyEverywhere) {
    level().a[2] = true;
    enter("z5");
    tap("level.draw1.dr1");
    EXPECT_TRUE(level().bt[5]);
    EXPECT_TRUE(holds(9));
    for (const char* label : {"bg1", "z14", "z18", "z25", "z5"}) {
        enter(label);
        EXPECT_EQ(frame("level.draw1"), 2) << label;
        EXPECT_FALSE(shown("level.draw1.dr1")) << label;
    }
}

}  // namespace
}  // namespace level3_test
