// Level 2's items: pick-ups and their rules, the two panels, the candles,
// the hammer's two uses, the use rules' conditions and the clue order.
#include "tests/common/param_name.h"
#include "tests/level2/level2_fixture.h"

namespace level2_test {
namespace {

using ::testing::ElementsAre;

// Two presses: the first selects the item in the bar, the second uses it on the target. The target
// is a path below the level, without the "level." prefix: use_on(7, "wood.hitstobj6") taps
// level.stobj7 and then level.wood.hitstobj6.
std::string use_on(int item, const std::string& target) {
    return "tap level.stobj" + std::to_string(item) + "\ntap level." + target + "\n";
}

TEST_F(Level2Test, PickUpsSetTheirFlagAndTheCanEmpties) {
    ASSERT_TRUE(enter("zoom2"));
    ASSERT_TRUE(play("tap level.can.thing3\n"));
    EXPECT_TRUE(level().th[3]);
    EXPECT_EQ(at("can").current_frame(), 2);
    EXPECT_THAT(held_items(), ElementsAre(3));
    // Every scene that shows the can shows it empty from now on.
    ASSERT_TRUE(enter("zoom21"));
    EXPECT_EQ(at("can").current_frame(), 2);
    // On frame 2 the ornament is not among the can's descendants at all, rather than merely
    // invisible.
    EXPECT_EQ(at("can").find_child("thing3"), nullptr);
}

// In the hub the can's ornament is only shown: a tap on it is the window
// sill's link, and the ornament is taken only in the close-up.
TEST_F(Level2Test, TheCansOrnamentIsNotTakenInTheHub) {
    // The tap goes to a point, the middle of the ornament as drawn, so nothing in the script names
    // the clip that should get it.
    const rt::Rect ornament = at("can.thing3").visible_bounds();
    ASSERT_TRUE(play("tapat " + std::to_string(ornament.x + ornament.w / 2) + " " +
                     std::to_string(ornament.y + ornament.h / 2) + "\n"));
    EXPECT_FALSE(level().th[3]);
    EXPECT_EQ(level().scene(), "zoom2");
    ASSERT_TRUE(play("tap level.can.thing3\ntap level.back_btn\n"));
    EXPECT_TRUE(level().th[3]);
    EXPECT_EQ(at("can").current_frame(), 2);
    EXPECT_EQ(at("can").find_child("thing3"), nullptr) << "the hub shows the can empty once its ornament is taken";
}

TEST_F(Level2Test, TheSideTableOrnamentsArePickedUpOnlyWhereTheyAreArmed) {
    // Under the table the green ornament is only shown: a tap takes nothing.
    ASSERT_TRUE(enter("zoom16"));
    ASSERT_TRUE(play("tap level.thing6\n"));
    EXPECT_FALSE(level().th[6]);
    EXPECT_TRUE(at("thing6").visible);

    ASSERT_TRUE(enter("zoom3"));
    ASSERT_TRUE(play("tap level.thing6\ntap level.thing4\n"));
    // Slots follow the order of picking up, not the item numbers.
    EXPECT_THAT(held_items(), ElementsAre(6, 4));
    ASSERT_TRUE(enter("zoom16"));
    EXPECT_FALSE(at("thing6").visible);
    ASSERT_TRUE(play("tap level.back_btn\ntap level.back_btn\n"));  // back under the table's parent, then the hub
    EXPECT_FALSE(at("thing4").visible);
    EXPECT_FALSE(at("thing6").visible);
}

// Level 2 pages by its sixth slot: the sixth item turns the next arrow on.
TEST_F(Level2Test, TheSixthItemOpensTheNextPageOfTheBar) {
    ASSERT_TRUE(enter("zoom3"));
    ASSERT_TRUE(play("tap level.thing4\ntap level.thing6\n"));
    // Items 4 and 6 and these three fill five slots, one short of the limit: the arrow stays dim
    // at 0.58 and nhit is shown.
    give({8, 9, 10});
    EXPECT_TRUE(at("nhit").visible);
    EXPECT_DOUBLE_EQ(at("next_inv").alpha, 0.58);
    ASSERT_TRUE(enter("zoom2"));
    ASSERT_TRUE(play("tap level.can.thing3\n"));
    EXPECT_THAT(held_items(), ElementsAre(4, 6, 8, 9, 10, 3));
    EXPECT_FALSE(at("nhit").visible);
    EXPECT_DOUBLE_EQ(at("next_inv").alpha, 1);

    const double first_place = at("storagedevice.pos1").x;
    // One press turns the bar on by five slots, so item 3, the sixth, takes the place that item 4
    // had; prev_inv brings item 4 back there.
    ASSERT_TRUE(play("tap level.next_inv\n"));
    EXPECT_EQ(level().scount1, 1);
    EXPECT_DOUBLE_EQ(at("stobj3").x, first_place) << "the sixth item stands on the first visible place";
    EXPECT_TRUE(play("tap level.stobj3\n"));
    EXPECT_EQ(level().selected_id(), 3);
    ASSERT_TRUE(play("tap level.prev_inv\n"));
    EXPECT_EQ(level().scount1, 0);
    EXPECT_DOUBLE_EQ(at("stobj4").x, first_place);
}

// Item 2 opens as a panel holding two candles. The first one taken creates item 7 with count 1,
// and the second raises the count to 2 and removes item 2 while the panel is still open. Closing
// the panel must then not bring item 2 back, unlike in the next test, where a candle remains.
TEST_F(Level2Test, TheSecondCandleUsesUpTheGiftBoxWhileItsPanelIsOpen) {
    give({2});
    ASSERT_TRUE(play("tap level.stobj2\nwait 500\n"));
    EXPECT_TRUE(level().panelvar1);
    EXPECT_FALSE(at("stobj2").visible);
    EXPECT_TRUE(at("panel_stop_mc").visible);

    ASSERT_TRUE(play("tap level.panel2_mc.thing8\n"));
    EXPECT_TRUE(level().g[8]);
    EXPECT_FALSE(level().th[8]) << "the candle is a piece, not item 8";
    EXPECT_EQ(at("stobj7.txt1").text(), "1");
    EXPECT_THAT(held_items(), ElementsAre(2, 7));

    ASSERT_TRUE(play("tap level.panel2_mc.thing7\n"));
    EXPECT_TRUE(level().gvarr);
    EXPECT_EQ(at("stobj7.txt1").text(), "2");
    EXPECT_THAT(held_items(), ElementsAre(7)) << "item 2 is removed at once, item 7 closes the gap";

    ASSERT_TRUE(play("tap level.panel2_mc.close2_mc\nwait 600\n"));
    EXPECT_FALSE(at("stobj2").visible);
    EXPECT_FALSE(at("panel_stop_mc").visible);
    EXPECT_DOUBLE_EQ(at("panel2_mc").y, 1500);
}

TEST_F(Level2Test, ThePanelOfAnItemWhoseContentRemainsGivesTheItemBack) {
    give({2});
    ASSERT_TRUE(play("tap level.stobj2\nwait 500\ntap level.panel2_mc.thing7\ntap level.panel2_mc.close2_mc\n"
                     "wait 500\n"));
    EXPECT_TRUE(at("stobj2").visible);
    EXPECT_DOUBLE_EQ(at("stobj2").alpha, 1);
    // Reopened, the taken candle stays taken.
    ASSERT_TRUE(play("tap level.stobj2\nwait 500\n"));
    EXPECT_FALSE(at("panel2_mc.thing7").visible);
    EXPECT_TRUE(at("panel2_mc.thing8").visible);
}

// With a count of 1 the use rule fails: use[6] stays unset and the box stays on the frame that
// zs15 opened. The attempt still ends the selection, so dummy is null, and both items remain held.
TEST_F(Level2Test, OneCandleIsNotEnoughForTheAdventBox) {
    give({2});
    ASSERT_TRUE(play("tap level.stobj2\nwait 500\ntap level.panel2_mc.thing7\ntap level.panel2_mc.close2_mc\n"
                     "wait 500\n"));
    ASSERT_TRUE(enter("zoom19"));
    ASSERT_TRUE(play("tap level.wood.zs15\n" + use_on(7, "wood.hitstobj6")));
    EXPECT_FALSE(level().use[6]);
    EXPECT_EQ(at("wood").current_frame(), 2);
    EXPECT_EQ(level().dummy, nullptr);
    EXPECT_DOUBLE_EQ(at("stobj7").alpha, 1);
    EXPECT_THAT(held_items(), ElementsAre(2, 7));
}

// The hammer serves the snowman and the bed: the first use hides it while
// the clip moves, the second uses it up; in both orders.
struct HammerOrder {
    const char* name;
    const char* first_scene;
    const char* first_target;
    // Waits until the first clip has finished, at 200 ms a step: 800 ms for the snowman, from
    // frame 2 to 6, and 600 ms for the bed, from 2 to 5. A shorter wait could find the hammer
    // still hidden.
    double first_ms;
    const char* second_scene;
    const char* second_target;
    double second_ms;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HammerOrder; without it a failure prints the parameter as raw bytes.
void PrintTo(const HammerOrder& c, std::ostream* os) { *os << c.name; }

class HammerTest : public Level2Test, public ::testing::WithParamInterface<HammerOrder> {};

TEST_P(HammerTest, TheHammerComesBackAfterItsFirstUseOnly) {
    const HammerOrder& c = GetParam();
    give({10});
    ASSERT_TRUE(enter(c.first_scene));
    ASSERT_TRUE(play(use_on(10, c.first_target)));
    EXPECT_FALSE(at("stobj10").visible);
    EXPECT_THAT(held_items(), ElementsAre(10)) << "hidden, not removed";
    game->wait_ms(c.first_ms);
    EXPECT_TRUE(at("stobj10").visible);
    EXPECT_DOUBLE_EQ(at("stobj10").alpha, 1);

    ASSERT_TRUE(enter(c.second_scene));
    ASSERT_TRUE(play(use_on(10, c.second_target)));
    // The second use removes the hammer at once, before its clip has run. The wait that follows
    // matters because the end of the first clip made the item visible, and the second must not.
    EXPECT_TRUE(held_items().empty());
    game->wait_ms(c.second_ms);
    EXPECT_FALSE(at("stobj10").visible) << "the end of the second animation keeps it hidden";
    EXPECT_TRUE(level().use[1] && level().use[11]);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, HammerTest,
                         ::testing::Values(HammerOrder{"SnowmanFirst", "zoom8", "man.hitstobj1", 800, "zoom9",
                                                       "bed.hitstobj11", 600},
                                           HammerOrder{"BedFirst", "zoom24", "bed.hitstobj11", 600, "zoom7",
                                                       "man.hitstobj1", 800}),
                         test_support::printed_name);

TEST_F(Level2Test, UseRulesNeedTheirItemTargetAndCondition) {
    give({8, 17});
    ASSERT_TRUE(enter("zoom24"));
    // The door key before the bed is moved does nothing but end the selection.
    ASSERT_TRUE(play(use_on(17, "fdoor.hitstobj13")));
    // The door needs use[11], which moving the bed sets; the exit door test below sets it by hand
    // and the same key works.
    EXPECT_FALSE(level().use[13]);
    EXPECT_EQ(at("fdoor").current_frame(), 1);
    EXPECT_EQ(level().dummy, nullptr);
    EXPECT_DOUBLE_EQ(at("stobj17").alpha, 1);
    // An item no rule pairs with the target: the same.
    ASSERT_TRUE(play(use_on(8, "bed.hitstobj11")));
    EXPECT_FALSE(level().use[11]);
    EXPECT_EQ(at("bed").current_frame(), 1);
    EXPECT_THAT(held_items(), ElementsAre(8, 17));
    // With nothing selected a target does nothing at all.
    ASSERT_TRUE(play("tap level.fdoor.hitstobj13\n"));
    EXPECT_EQ(at("fdoor").current_frame(), 1);
}

TEST_F(Level2Test, ThreeUsesAskForAnInterstitial) {
    struct Case {
        int item;
        const char* scene;
        const char* target;
        const char* clip;
        int frame;  // where the use sends the clip
        bool checkpoint;
    };
    const Case cases[] = {
        {15, "zoom9", "dust.hitstobj2", "dust", 2, false},
        {16, "zoom10", "dusbin.hitstobj3", "dusbin", 2, true},
        {11, "zoom12", "place.hitstobj4", "place", 2, false},
        {9, "zoom14", "puzz.hitstobj5", "puzz", 2, true},
        {12, "zoom20", "numm.hitstobj10", "numm", 2, false},
        {8, "zoom19", "wood.hitstobj7", "wood", 4, false},
        {8, "zoom19", "wood.hitstobj9", "wood", 8, true},
    };
    level().use[6] = true;  // the advent box waits for the matches on its first candle
    for (const Case& c : cases) {
        // The last case is told by its frame, 8. The flag is set only here, because the case
        // before it uses the matches on the first candle.
        if (c.frame == 8) level().use[8] = true;  // ... and then on its second
        give({c.item});
        ASSERT_TRUE(enter(c.scene));
        // Read after entering the scene, so that only requests made by the use itself are counted.
        const int before = interstitials();
        ASSERT_TRUE(play(use_on(c.item, c.target)));
        EXPECT_EQ(at(c.clip).current_frame(), c.frame) << c.target;
        EXPECT_EQ(interstitials() - before, c.checkpoint ? 1 : 0) << c.target;
        // Lets the clip's timed steps run out before the next case; the bin's run alone takes 1200
        // ms.
        game->wait_ms(1500);
    }
}

TEST_F(Level2Test, TheSwitchLockHookTakesTheFourOrnamentsOnce) {
    // The ornaments, 3 to 6, are mixed with items 8 and 9 so that the removal has to close gaps
    // and keep the order of the rest.
    give({3, 8, 4, 5, 6, 9});
    level().open[1] = true;
    level().freefun1();
    EXPECT_THAT(held_items(), ElementsAre(8, 9));
    for (int n : {3, 4, 5, 6}) EXPECT_FALSE(at("stobj" + std::to_string(n)).visible) << n;
    // fr[4] makes the hook run once: item 3, given again, stays although open[1] is still set.
    EXPECT_TRUE(level().fr[4]);
    give({3});  // a later call finds its guard set
    level().freefun1();
    EXPECT_THAT(held_items(), ElementsAre(8, 9, 3));
}

TEST_F(Level2Test, CluesTakeTheirPlaceInTheOrderTheyAreFound) {
    // Clue 1 (the letter), then clue 3 (item 14), then clue 2 (item 13).
    give({1});
    // Unfolding the letter with zs2 is what records clue 1; opening the panel alone records
    // nothing, as the next test shows.
    ASSERT_TRUE(play("tap level.stobj1\nwait 500\ntap level.panel1_mc.clue1.zs2\n"));
    EXPECT_TRUE(level().open[6]);
    EXPECT_EQ(at("panel1_mc.clue1.txt1").text(), "1");
    ASSERT_TRUE(play("tap level.panel1_mc.close1_mc\nwait 500\n"));
    EXPECT_EQ(at("stobj1.obj1").current_frame(), 2);
    EXPECT_EQ(at("stobj1.obj1.txt4").text(), "1");

    level().open[18] = true;
    ASSERT_TRUE(enter("zoom15"));
    ASSERT_TRUE(play("tap level.woodcup.wd.thing14\n"));
    // Set before the scene is entered, because the entry puts the clock on the frame that holds
    // item 13.
    level().use[4] = true;
    ASSERT_TRUE(enter("zoom12"));
    ASSERT_TRUE(play("tap level.place.thing13\n"));

    // clarray lists the clues in the order found, with clue 1 entered as 6. cln1, cln2 and cln3
    // give each clue's place in that order: clue 2 was found third, so cln2 is 3 and item 13 shows
    // 3.
    EXPECT_THAT(level().clarray, ElementsAre(6, 3, 2));
    EXPECT_EQ(level().cln1, 1);
    EXPECT_EQ(level().cln2, 3);
    EXPECT_EQ(level().cln3, 2);
    EXPECT_EQ(at("stobj13.txt2").text(), "3");
    EXPECT_EQ(at("stobj14.txt3").text(), "2");

    // A clue shown again only shows its number again.
    EXPECT_EQ(level().record_clue(1), 1);
    EXPECT_THAT(level().clarray, ElementsAre(6, 3, 2));
    EXPECT_EQ(level().cln, 3);
}

TEST_F(Level2Test, TheLetterShowsItsNumberOnlyOnceUnfolded) {
    give({1});
    ASSERT_TRUE(play("tap level.stobj1\nwait 500\ntap level.panel1_mc.close1_mc\nwait 500\n"));
    EXPECT_EQ(at("stobj1.obj1").current_frame(), 1);
    EXPECT_TRUE(at("stobj1").visible);
    EXPECT_TRUE(level().clarray.empty());
}

TEST_F(Level2Test, TheExitDoorEndsTheLevel400MsAfterTheKeyWithTheOptionsButtonHidden) {
    auto& shell = game->root();
    rt::ClipPtr options = shell.child("options").self();
    give({17});
    level().use[11] = true;
    ASSERT_TRUE(enter("zoom24"));
    ASSERT_TRUE(play(use_on(17, "fdoor.hitstobj13")));
    EXPECT_TRUE(level().use[13]);
    // The back button goes and the blocker comes with the use itself, so the player cannot leave
    // the scene during the 400 ms.
    EXPECT_FALSE(at("back_btn").visible);
    EXPECT_TRUE(at("panel_stop_mc").visible);
    EXPECT_TRUE(held_items().empty());
    game->wait_ms(200);
    EXPECT_EQ(at("fdoor").current_frame(), 3);
    // 200 and 199 ms make 399, one short of the change; the next millisecond must bring it.
    game->wait_ms(199);
    EXPECT_EQ(shell.current_label(), "addlevel");
    game->wait_ms(1);
    EXPECT_EQ(shell.current_label(), "escapepage");
    EXPECT_FALSE(options->visible);
    EXPECT_TRUE(level().input_blocker().visible) << "the blocker stays until the shell leaves the game screen";
}

}  // namespace
}  // namespace level2_test
