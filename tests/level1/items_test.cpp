/*
 * Plays level 1's items by script: a test starts the level, puts items in the inventory or sets
 * progress flags by hand, then runs lines of taps, waits and expectations against the live clips.
 * State the clips don't show, such as flags, slots and counts, is checked in C++ afterwards.
 * Starting comes first, since the setup works on the running level. Waits are tied to the
 * animations' lengths, so a changed frame duration breaks the script that spans it. Flags set by
 * hand must be in place before the script enters a scene that draws itself from them.
 */
#include <string>

#include "tests/level1/level1_fixture.h"

namespace level1_test {
namespace {

// The knife (item 10) has two uses: the cake and the pie in the cookbook.
// It disappears during the first use's animation and comes back at its end;
// the second use removes it, whichever comes first.
TEST_F(Level1Test, KnifeComesBackAfterTheCakeAndIsGoneAfterThePie) {
    start_level();
    give(1);
    give(10);
    // Item 1 is held because tapping it opens the panel with the pie. The waits of 1399 and 1 pin
    // the knife's return to exactly 1400 ms after the cake is tapped.
    play(R"(tap level.hit5
tap level.stobj10
tap level.cake.hitstobj1
expect level.stobj10 visible false
expect level.panel_stop_mc visible true
wait 1399
expect level.cake frame 8
expect level.stobj10 visible false
wait 1
expect level.cake frame 9
expect level.stobj10 visible true
expect level.stobj10 alpha 1
expect level.panel_stop_mc visible false
expect level.cake.thing19 visible true
tap level.back_btn
wait 100
tap level.stobj1
wait 600
tap level.panel1_mc.pum.zs16
tap level.stobj10
tap level.panel1_mc.pum.hitstobj4
expect level.stobj10 visible false
wait 1700
expect level.panel1_mc.pum frame 9
expect level.stobj10 visible false)");
    // Being hidden does not prove removal: during the cake's animation the knife is hidden too,
    // yet it comes back. Only this check shows that it left the inventory.
    EXPECT_FALSE(holds(10));
    EXPECT_TRUE(level().use[1] && level().use[4]);
}

TEST_F(Level1Test, KnifeComesBackAfterThePieAndIsGoneAfterTheCake) {
    start_level();
    give(1);
    give(10);
    // The pie's animation ends on the same frame 9 as in the test above, but here the knife is
    // shown again because the cake is still uncut. The panel is closed before the cake's scene is
    // opened.
    play(R"(tap level.stobj1
wait 600
tap level.panel1_mc.pum.zs16
tap level.stobj10
tap level.panel1_mc.pum.hitstobj4
expect level.stobj10 visible false
wait 1700
expect level.panel1_mc.pum frame 9
expect level.stobj10 visible true
tap level.panel1_mc.close1_mc
wait 600
expect level.stobj1.obj1 frame 9
tap level.hit5
tap level.stobj10
tap level.cake.hitstobj1
wait 1400
expect level.cake frame 9
expect level.stobj10 visible false)");
    EXPECT_FALSE(holds(10));
}

TEST_F(Level1Test, BackGrantGivesTheLadleOnceAfterTheFunnel) {
    start_level();
    give(14);
    // The ladle is left in the can on purpose, so Back has to grant it. The second visit finds the
    // can without it, and the second Back would expose a repeated grant.
    play(R"(tap level.hit10
tap level.stobj14
tap level.can4.hitstobj9
wait 599
expect level.can4 frame 3
wait 1
expect level.can4 frame 4
expect level.can4.thing19 visible true
tap level.back_btn
expect scene bg1
expect level.stobj19 visible true
expect level.stobj19 x 12
tap level.hit10
expect level.can4 frame 4
expect level.can4.thing19 visible false
tap level.back_btn)");
    EXPECT_TRUE(level().th[19]);
    EXPECT_EQ(level().item_count(), 1);  // the funnel is gone; one ladle, not two
}

// Five items held when the funnel is used: the granted ladle is the sixth,
// on the next page, and the next arrow must let the player reach it.
TEST_F(Level1Test, LadleGrantedOntoTheNextPageCanBeReached) {
    start_level();
    // The funnel goes in first so that it lies on the first page and can be tapped. Using it up
    // leaves five items, which puts the ladle in slot 6.
    for (int n : {14, 1, 15, 16, 4, 10}) give(n);
    play(R"(tap level.hit10
tap level.stobj14
tap level.can4.hitstobj9
wait 600
tap level.back_btn
expect scene bg1
expect level.nhit visible false
tap level.next_inv
wait 600)");
    EXPECT_EQ(level().items[19].refid, 6);
    // Pages count from 0, so 1 is the second page, the one that holds slot 6.
    EXPECT_EQ(level().scount1, 1);
}

TEST_F(Level1Test, LadleTakenFromTheCanLeavesNothingToGrant) {
    start_level();
    give(14);
    play("tap level.hit10\ntap level.stobj14\ntap level.can4.hitstobj9\nwait 600\ntap level.can4.thing19\n"
         "tap level.back_btn\nexpect scene bg1");
    // The one item is the ladle taken by hand; a grant on top of it would make two.
    EXPECT_EQ(level().item_count(), 1);
}

TEST_F(Level1Test, CornIsUsableOnlyWithAllSixCobsAndCan4OnlyOnceItsLadleIsTaken) {
    start_level();
    auto& lv = level();
    lv.add_item(18);
    // One cob short of six, with gvarr still false: can 1 must refuse the corn and only drop the
    // selection.
    lv.gcout = 5;
    lv.use[9] = true;  // the funnel opened can 4; its ladle still lies inside
    play(R"(tap level.hit10
expect level.can4 frame 4
expect level.can4.thing19 visible true
tap level.stobj18
expect level.stobj18 alpha 0.4
tap level.can1.hitstobj15
expect level.stobj18 alpha 1
expect level.can1 frame 1)");
    // The count is now complete, so the ladle still lying in can 4 is the only thing that blocks
    // the use.
    lv.gcout = 6;
    lv.gvarr = true;
    play("tap level.stobj18\ntap level.can4.hitstobj18\nexpect level.can4 frame 4\nexpect level.stobj18 alpha 1");
    EXPECT_FALSE(lv.use[15] || lv.use[18]);
    // A refused use must not cost a cob.
    EXPECT_EQ(lv.gcout, 6);
    // The refusal cleared the selection, so the corn is tapped again before the same can. With the
    // ladle gone the use succeeds and the count falls from 6 to 5.
    play("tap level.can4.thing19\ntap level.stobj18\ntap level.can4.hitstobj18\nexpect level.can4 frame 5\n"
         "expect level.txt1 text 5");
}

TEST_F(Level1Test, CornCountsDownOnTheSixCansAndOpensCansOneAndTwo) {
    start_level();
    give_all_corn();
    // Can 4 accepts corn only when it is open and its ladle is taken; without these two flags the
    // fourth use would be refused and the count would stop short of 0.
    level().use[9] = true;
    level().th[19] = true;
    const int before = interstitials();
    // Each use deselects the corn, hence the tap on it before every can. The count runs from 6 to
    // 0, and the item disappears with the last cob.
    play(R"(tap level.hit10
tap level.stobj18
tap level.can1.hitstobj15
expect level.txt1 text 5
expect level.can1 frame 2
wait 200
expect level.can1 frame 3
tap level.stobj18
tap level.can2.hitstobj16
tap level.stobj18
tap level.can3.hitstobj17
expect level.txt1 text 3
tap level.stobj18
tap level.can4.hitstobj18
tap level.stobj18
tap level.can5.hitstobj19
tap level.stobj18
tap level.can6.hitstobj20
expect level.txt1 text 0
expect level.stobj18 visible false
wait 300
tap level.can1
expect level.fruits frame 1
tap level.can2
expect level.fruits frame 2
expect level.can1 frame 4
expect level.can2 frame 4
wait 800
expect level.fruits frame 6
expect level.fruits.thing13 visible true)");
    EXPECT_FALSE(holds(18));
    EXPECT_TRUE(level().open[30]);
    EXPECT_EQ(interstitials(), before + 1);
}

TEST_F(Level1Test, CansOneAndTwoMustBothBeTappedInOneVisit) {
    start_level();
    for (int n = 15; n <= 20; ++n) level().use[n] = true;
    // Tapping can 1 twice does not stand in for can 2, and leaving the scene forgets the first
    // tap, so can 2 alone opens nothing on the second visit.
    play(R"(tap level.hit10
tap level.can1
tap level.can1
expect level.fruits frame 1
tap level.back_btn
tap level.hit10
tap level.can2
expect level.fruits frame 1)");
    EXPECT_FALSE(level().open[30]);
    // Can 2's tap from this same visit still counts, so can 1 completes the pair. Once opened, the
    // result outlasts a trip to the close-up and back.
    play("tap level.can1\nexpect level.fruits frame 2\nwait 800\ntap level.fruits.zss61\nexpect scene zoom34\n"
         "expect level.fruits frame 6\ntap level.back_btn\nexpect scene zoom22\nexpect level.can1 frame 4\n"
         "expect level.fruits frame 6");
    EXPECT_TRUE(level().open[30]);
}

TEST_F(Level1Test, FlowerTakesThreeItemsThenBlooms) {
    start_level();
    level().th[11] = true;  // its flowers were taken: it waits for water
    for (int n : {5, 6, 7}) give(n);
    // The first two items each run a 600 ms animation that returns to frame 2 with the count
    // raised; the third branches to frame 11 and the bloom instead. The count is kept when the
    // scene is left.
    play(R"(tap level.hit3
expect level.flower frame 2
expect level.flower.soil_txt text "taken in: 0 of 3"
tap level.stobj5
tap level.flower.hitstobj11
expect level.flower frame 3
expect level.panel_stop_mc visible true
wait 200
expect level.flower frame 4
wait 200
expect level.flower frame 5
expect level.panel_stop_mc visible false
wait 200
expect level.flower frame 2
expect level.flower.soil_txt text "taken in: 1 of 3"
tap level.stobj6
tap level.flower.hitstobj11
wait 600
expect level.flower frame 2
expect level.flower.soil_txt text "taken in: 2 of 3"
tap level.back_btn
tap level.hit3
expect level.flower.soil_txt text "taken in: 2 of 3"
tap level.stobj7
tap level.flower.hitstobj11
expect level.flower frame 11
wait 400
expect level.flower frame 13
expect level.flower.thing24 visible true
tap level.flower.thing24
expect level.txt1 text 1)");
    auto& lv = level();
    EXPECT_EQ(lv.sp1, 3);
    EXPECT_TRUE(lv.use[12]);
    EXPECT_EQ(lv.item_count(), 1);  // the three used up, the corn added
    EXPECT_TRUE(holds(18));
}

TEST_F(Level1Test, FlowersFillThePotTheyAreUsedOnForGood) {
    start_level();
    give(11);
    // One use fills all nine places of the chosen pot and withdraws all three targets, so no other
    // pot can be picked later. The scene behind Back shows the same pot filled through its own
    // clips.
    play(R"(tap level.hit4
tap level.stobj11
tap level.hitstobj22
expect level.flowpuz.flo2.f1 visible true
expect level.flowpuz.flo2.f9 visible true
expect level.flowpuz.flo1.f1 visible false
expect level.hitstobj21 visible false
expect level.hitstobj22 visible false
expect level.hitstobj23 visible false
tap level.back_btn
expect level.flo2.f5 visible true
expect level.flo1.f5 visible false
tap level.hit4
expect level.hitstobj22 visible false
expect level.flowpuz.flo2.f5 visible true)");
    EXPECT_FALSE(holds(11));
    EXPECT_TRUE(level().ll.all(1, 9));
    EXPECT_TRUE(level().use[22]);
}

TEST_F(Level1Test, ItemTargetWithoutRuleOnlyDeselects) {
    start_level();
    give(8);
    play("tap level.hit5\ntap level.stobj8\nexpect level.stobj8 alpha 0.4\ntap level.cake.hitstobj1\n"
         "expect level.stobj8 alpha 1\nexpect level.cake frame 1");
    // A cleared selection is a null pointer, not just an item drawn at full alpha.
    EXPECT_EQ(level().dummy, nullptr);
    EXPECT_FALSE(level().use[1]);
}

TEST_F(Level1Test, SewingTinPanelNeedsSixClaspsAndKeepsItsItemOnceEmptied) {
    start_level();
    give(2);
    give(4);
    // While panel 4 is open, tapping item 2 selects it instead of opening its panel, which stays
    // below the stage at y 1500. Five clasps move the tin from frame 1 to 6, and closing keeps
    // that progress. Taking the content hides item 2, and closing the panel must not bring it
    // back.
    play(R"(tap level.stobj4
wait 600
tap level.stobj2
expect level.stobj2 alpha 0.4
expect level.panel2_mc y 1500
tap level.panel4_mc.close4_mc
wait 600
expect level.stobj2 alpha 1
tap level.stobj2
wait 600
expect level.panel2_mc y 330
tap level.panel2_mc.tin.zs10
tap level.panel2_mc.tin.zs11
tap level.panel2_mc.tin.zs12
tap level.panel2_mc.tin.zs13
tap level.panel2_mc.tin.zs14
expect level.panel2_mc.tin frame 6
tap level.panel2_mc.close2_mc
wait 600
expect level.stobj2 visible true
expect level.stobj2.obj2 frame 6
tap level.stobj2
wait 600
expect level.panel2_mc.tin frame 6
tap level.panel2_mc.tin.zs15
tap level.panel2_mc.tin.thing14
expect level.stobj2 visible false
tap level.panel2_mc.close2_mc
wait 600
expect level.stobj2 visible false
expect level.stobj14 visible true)");
    EXPECT_FALSE(holds(2));
    EXPECT_TRUE(level().fr[1]);
}

}  // namespace
}  // namespace level1_test
