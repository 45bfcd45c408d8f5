// Level 4's items: examine panels and their close rules, the use rules on the
// tin, the pieces, the pick-up rules and the back grant.
#include "tests/level4/level4_fixture.h"

namespace level4_test {
namespace {

using Items = Level4Test;

TEST_F(Items, EachExaminableItemOpensItsOwnPanelAndLeavesNothingSelected) {
    // Panel numbers follow item numbers except for the last pair, where item 17 opens panel 11.
    const std::pair<int, int> item_panel[] = {{1, 1}, {2, 2},  {3, 3},  {4, 4},  {5, 5},  {6, 6},
                                              {7, 7}, {8, 8}, {9, 9}, {10, 10}, {17, 11}};
    for (auto [n, panel] : item_panel) {
        SCOPED_TRACE("item " + std::to_string(n));
        hold({n});
        const std::string p = "level.panel" + std::to_string(panel) + "_mc";
        // The panel needs up to 600 ms to slide to its resting place at 580, 330. While it is open
        // the item is hidden in the bar and the blocker is up.
        play("tap level.storagedevice.stobj" + std::to_string(n) + "\nwait 600\nexpect " + p + " x 580\nexpect " + p +
             " y 330\nexpect level.storagedevice.stobj" + std::to_string(n) +
             " visible false\nexpect level.panel_stop_mc visible true\nexpect shell.ophide visible true\n");
        // Opening a panel takes the selection away, so an examined item cannot be used on the
        // scene until it is tapped again.
        EXPECT_EQ(level().dummy, nullptr);
        EXPECT_TRUE(level().panelvar1);
        // Closing slides the panel down to y 1500 and gives the item back at full alpha, meaning
        // unselected.
        play("tap " + p + ".close" + std::to_string(panel) + "_mc\nwait 600\nexpect " + p +
             " y 1500\nexpect level.storagedevice.stobj" + std::to_string(n) +
             " visible true\nexpect level.storagedevice.stobj" + std::to_string(n) +
             " alpha 1\nexpect shell.ophide visible false\n");
        // The items share one game, so the bar is emptied before the next one is held.
        level().remove_item(n);
    }
}

TEST_F(Items, ItemsWithoutAPanelAreOnlySelected) {
    hold({11, 12});
    // Alpha 0.4 marks the selected item. Selecting another one restores the first to 1, so only
    // one of the two is dimmed.
    play("tap level.storagedevice.stobj11\nexpect level.storagedevice.stobj11 alpha 0.4\n");
    EXPECT_FALSE(level().panelvar1);
    EXPECT_EQ(level().dummy, &item(11));
    play(R"(
tap level.storagedevice.stobj12
expect level.storagedevice.stobj11 alpha 1
expect level.storagedevice.stobj12 alpha 0.4
expect level.panel_stop_mc visible false
)");
}

TEST_F(Items, TakingTheMusicBoxFromTheSnowGlobeUsesTheGlobeUp) {
    hold({2, 6});
    play(R"(
tap level.storagedevice.stobj2
wait 600
tap level.panel2_mc.pumb.zs4
expect level.panel2_mc.pumb frame 5
tap level.panel2_mc.pumb.thing8
expect level.storagedevice.stobj8 visible true
tap level.panel2_mc.close2_mc
wait 600
expect level.storagedevice.stobj2 visible false
expect level.storagedevice.stobj2.obj2 frame 5
)");
    // Item 2 had slot 1; once it is gone item 6 moves up and the new item 8 follows it.
    EXPECT_EQ(bar(), (std::vector<int>{6, 8}));
    EXPECT_TRUE(level().open[4]);
    EXPECT_TRUE(level().fr[1]);
}

// The small picture in the bar is compared after each close: frame 2 after the first step and
// frame 5 after the second. The panel itself also reopens on frame 2, so progress survives
// closing.
TEST_F(Items, TheGiftBoxPictureShowsItsLastStepDone) {
    hold({4});
    play(R"(
tap level.storagedevice.stobj4
wait 600
tap level.panel4_mc.gift.zs6
tap level.panel4_mc.close4_mc
wait 600
expect level.storagedevice.stobj4.obj4 frame 2
tap level.storagedevice.stobj4
wait 600
expect level.panel4_mc.gift frame 2
tap level.panel4_mc.gift.zs7
tap level.panel4_mc.close4_mc
wait 600
expect level.storagedevice.stobj4.obj4 frame 5
expect level.storagedevice.stobj4 visible true
)");
    EXPECT_TRUE(level().open[7] && level().open[8]);
}

TEST_F(Items, TheTinOpenerOpensTheTinAndTheFirstBackPressGrantsTheMatches) {
    hold({19});
    const int ads = interstitials();
    play(R"(
tap level.hit3
tap level.storagedevice.stobj19
tap level.can.hitstobj1
expect level.can frame 2
expect level.panel_stop_mc visible true
expect level.storagedevice.stobj19 visible false
wait 200
expect level.can frame 3
wait 200
expect level.can frame 4
expect level.panel_stop_mc visible false
expect level.can.thing18 visible true
)");
    // The tin moves through frames 2, 3 and 4 at 200 ms steps, and the opener is used up while the
    // matches still lie in the tin, leaving the bar empty.
    EXPECT_TRUE(level().use[1]);
    EXPECT_EQ(interstitials(), ads + 1);
    EXPECT_EQ(bar(), std::vector<int>{});
    // Back adds item 18 although thing18 was never tapped. th[18] is then set, and the second
    // visit shows the tin without its matches and grants nothing more.
    play("tap level.back_btn\nexpect scene bg1\n");
    EXPECT_EQ(bar(), std::vector<int>{18});
    EXPECT_TRUE(level().th[18]);
    play("tap level.hit3\nexpect level.can frame 4\nexpect level.can.thing18 visible false\ntap level.back_btn\n");
    EXPECT_EQ(bar(), std::vector<int>{18});
}

TEST_F(Items, MatchesTakenFromTheTinAreNotGrantedAgain) {
    hold({19});
    play(R"(
tap level.hit3
tap level.storagedevice.stobj19
tap level.can.hitstobj1
wait 400
tap level.can.thing18
tap level.back_btn
tap level.hit3
tap level.back_btn
)");
    // Here the matches are taken by hand first, so two Back presses must still leave a single item
    // 18.
    EXPECT_EQ(bar(), std::vector<int>{18});
}

TEST_F(Items, ACandleOnAStandNeedsAllFivePiecesThenCountsDown) {
    play(R"(
tap level.hit14
tap level.box1.zs2
tap level.box1.thing20
tap level.box1.thing21
expect level.storagedevice.stobj20.txt1 text 2
tap level.back_btn
tap level.hit10
tap level.storagedevice.stobj20
tap level.stand1.hitstobj7
expect level.stand1 frame 1
expect level.storagedevice.stobj20 alpha 1
)");
    // Two pieces are too few: the stand stays on frame 1, the selection is dropped and the pieces
    // remain in the bar as the single item 20.
    EXPECT_EQ(level().dummy, nullptr);
    EXPECT_FALSE(level().use[7]);
    EXPECT_EQ(bar(), std::vector<int>{20});
    play(R"(
tap level.back_btn
tap level.hit14
tap level.box1.thing22
tap level.box1.thing23
tap level.box1.thing24
expect level.storagedevice.stobj20.txt1 text 5
tap level.back_btn
tap level.hit10
)");
    // Set once the fifth piece is taken, after which the stands accept item 20.
    EXPECT_TRUE(level().gvarr);
    // Stand targets are three apart, and each number is also the index of the use flag its stand
    // sets.
    const int stand_targets[] = {7, 10, 13, 16, 19};
    for (int i = 0; i < 5; ++i) {
        const std::string stand = "level.stand" + std::to_string(i + 1);
        play("tap level.storagedevice.stobj20\ntap " + stand + ".hitstobj" + std::to_string(stand_targets[i]) +
             "\nexpect " + stand + " frame 2\n");
        EXPECT_TRUE(level().use[stand_targets[i]]);
        // The count falls from 5 to 4 after the first stand and reaches 0 after the fifth.
        EXPECT_EQ(level().gcout, 4 - i);
        // The last use removes the item, so its number is compared only while pieces remain.
        if (i < 4) {
            EXPECT_EQ(item(20).child("txt1").text(), std::to_string(4 - i));
        }
    }
    EXPECT_FALSE(item(20).visible);
    EXPECT_EQ(bar(), std::vector<int>{});
}

TEST_F(Items, ThePiecesStayTakenEachByItsOwnFlag) {
    play(R"(
tap level.hit14
tap level.box1.zs2
tap level.box1.thing24
tap level.box1.thing22
tap level.back_btn
tap level.hit14
expect level.box1 frame 2
expect level.box1.thing20 visible true
expect level.box1.thing21 visible true
expect level.box1.thing22 visible false
expect level.box1.thing23 visible true
expect level.box1.thing24 visible false
)");
    // The pieces are taken out of order, 24 before 22, to show that the flags follow the piece and
    // not the count.
    EXPECT_TRUE(level().g[22] && level().g[24]);
    EXPECT_EQ(level().gcout, 2);
    EXPECT_EQ(bar(), std::vector<int>{20});
}

TEST_F(Items, ThePieceThing21AndThePickUpThing21AreDifferentThings) {
    hold({17});
    play(R"(
tap level.hit14
tap level.box1.zs2
tap level.box1.thing21
)");
    // The same clip name leads to two arrays: in the box it sets g[21] and adds item 20, in the
    // flask it sets th[21] and adds item 21.
    EXPECT_TRUE(level().g[21]);
    EXPECT_FALSE(level().th[21]);
    EXPECT_EQ(bar(), (std::vector<int>{17, 20}));
    play(R"(
tap level.storagedevice.stobj17
wait 600
tap level.panel11_mc.flask.zs233
expect level.panel11_mc.flask frame 2
wait 200
expect level.panel11_mc.flask frame 3
tap level.panel11_mc.flask.thing21
tap level.panel11_mc.close11_mc
wait 600
expect level.storagedevice.stobj17 visible false
expect level.storagedevice.stobj17.obj17 frame 2
)");
    EXPECT_TRUE(level().th[21]);
    // Emptying the flask uses item 17 up, so item 20 moves to the first slot and item 21 comes
    // after it.
    EXPECT_EQ(bar(), (std::vector<int>{20, 21}));
}

// Frame 2, open with thing10 inside, is not kept on leaving; frame 3 is, because by then thing10
// has been taken.
TEST_F(Items, TheSideTableDrawerOpenedButNotEmptiedShowsClosedAgain) {
    play(R"(
tap level.hit3
tap level.box.zs1
expect level.box frame 2
tap level.back_btn
tap level.hit3
expect level.box frame 1
tap level.box.zs1
tap level.box.thing10
tap level.back_btn
tap level.hit3
expect level.box frame 3
)");
}

TEST_F(Items, ItemsUsedInScenesLeaveTheBarAndStartTheirAnimations) {
    struct Row {
        int item, hub_link;
        const char* zoom;  // zoom button to the target's close-up, or ""
        const char* target;
        int use_flag;
        const char* scene_after;  // where the animation leaves the level
    };
    const Row rows[] = {
        {13, 4, "zss2", "level.bag.hitstobj2", 2, "zoom8"},
        {15, 7, "zss4", "level.cu1.hitstobj3", 3, "zoom15"},
        {14, 9, "", "level.bag2.hitstobj4", 4, "zoom20"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("item " + std::to_string(r.item));
        // Item 11 is a bystander that has to be the only one left after the use.
        hold({r.item, 11});
        std::string s = "tap level.hit" + std::to_string(r.hub_link) + "\n";
        // An empty zoom string adds no tap: item 14's target is reached straight from the hub
        // link.
        if (*r.zoom) s += std::string("tap level.") + r.zoom + "\n";
        // 1100 ms covers each of the three animations, which end by lowering the blocker and
        // moving to scene_after.
        s += "tap level.storagedevice.stobj" + std::to_string(r.item) + "\ntap " + r.target +
             "\nexpect level.panel_stop_mc visible true\nwait 1100\nexpect level.panel_stop_mc visible false\nexpect scene " +
             r.scene_after + "\n";
        play(s);
        EXPECT_TRUE(level().use[r.use_flag]);
        EXPECT_EQ(bar(), std::vector<int>{11});
        level().remove_item(11);
        // Later rows start from a hub link, so the level goes back to bg1 with an empty bar.
        enter("bg1");
    }
}

}  // namespace
}  // namespace level4_test
