// Item selection, examine panels, the input blocker and the shell's cover.
#include <optional>

#include <gtest/gtest.h>

#include "tests/engine/play.h"

namespace {

using fixture::Harness;
using fixture::held_items;
using fixture::inventory_fault;
using fixture::RuleTableRoom;

// Items 6 and 7 serve here because a press on item 1 or 2 would open a panel instead of only
// selecting.
TEST(Selection, PressingAnItemSelectsItAndPressingAgainKeepsIt) {
    Harness h("fixwatch");
    auto& room = h.level();
    for (int n : {6, 7}) play::pick_up(h, n);
    play::press_item(h, 6);
    EXPECT_EQ(room.dummy, &room.item(6));
    EXPECT_DOUBLE_EQ(room.item(6).alpha, 0.4);
    EXPECT_EQ(room.num, 6);
    play::press_item(h, 6);
    EXPECT_EQ(room.dummy, &room.item(6));
    EXPECT_DOUBLE_EQ(room.item(6).alpha, 0.4);
    // Moving the selection must also restore the old item's alpha, or two items would look
    // selected.
    play::press_item(h, 7);
    EXPECT_EQ(room.dummy, &room.item(7));
    EXPECT_DOUBLE_EQ(room.item(6).alpha, 1);
}

// A panel written as a row: its flag is set while it is open; at the close
// the item's picture takes the frame of the last picture row whose flag is
// set, and the item comes back unless the row's pick-up was taken.
TEST(Panels, ARowSetsItsFlagWhileOpenAndShowsTheItemsPictureAtTheClose) {
    for (bool used_up : {false, true}) {
        SCOPED_TRACE(used_up ? "used up" : "kept");
        Harness h("fixwatch");
        auto& room = h.level_as<RuleTableRoom>();
        // With open7 and open8 set and open9 clear, the picture rows offer frame 2, then 3, and
        // skip the last 2. Frame 3 at the close therefore shows that the last set row wins, not
        // the first set row or the end of the list. th30 marks the content as taken and open10 is
        // the flag held while the panel is open.
        room.panels[0] = room.panel_rules_of(
            {1, 1, {{{&room.open, 7}, 2}, {{&room.open, 8}, 3}, {{&room.open, 9}, 2}}, {&room.th, 30}, {&room.open, 10}});
        room.open[7] = room.open[8] = true;
        room.th[30] = used_up;
        play::pick_up(h, 1);
        play::press_item(h, 1);
        EXPECT_TRUE(room.open[10]);
        // The picture flags are already set here, yet the picture stays on frame 1, because the
        // rows take effect at the close.
        EXPECT_EQ(room.item(1).child("obj1").current_frame(), 1);
        h.wait(500);
        ASSERT_TRUE(h.tap(room.panel(1).child("close1_mc")));
        EXPECT_FALSE(room.open[10]);
        EXPECT_EQ(room.item(1).child("obj1").current_frame(), 3);
        EXPECT_EQ(room.item(1).visible, !used_up);
    }
}

TEST(Panels, OpeningHidesTheItemShowsBlockerAndCoverAndSelectsNothing) {
    Harness h("fixwatch");
    auto& room = h.level();
    play::pick_up(h, 1);
    play::press_item(h, 1);
    rt::Clip& panel = room.panel(1);
    EXPECT_TRUE(room.panelvar1);
    EXPECT_EQ(room.dummy, nullptr);
    EXPECT_FALSE(room.item(1).visible);
    // The dimming from the press stays on the hidden item although nothing is selected, so the
    // close has to set alpha back to 1 when the item returns.
    EXPECT_DOUBLE_EQ(room.item(1).alpha, 0.4);
    EXPECT_TRUE(room.input_blocker().visible);
    EXPECT_TRUE(h.shell().ophide().visible);
    // The panel comes up from below, so a larger y means it has not arrived. At 250 ms it is under
    // way; 300 ms more makes 550, past the end of the slide.
    h.wait(250);
    EXPECT_GT(panel.y, 330);  // still moving in
    h.wait(300);
    EXPECT_EQ(panel.x, 580);
    EXPECT_EQ(panel.y, 330);
    // The blocker takes the taps on the scene beneath; the cover the options button's.
    EXPECT_FALSE(h.hits(room.child("thing2")));
    EXPECT_FALSE(h.hits(h.shell().options()));
}

TEST(Panels, AnItemPressedWhileAPanelIsOpenIsSelectedAndClosingEndsTheSelection) {
    Harness h("fixwatch");
    auto& room = h.level_as<RuleTableRoom>();
    for (int n : {1, 2, 6}) play::pick_up(h, n);
    play::press_item(h, 1);
    h.wait(500);
    play::press_item(h, 2);  // has a panel, but one is open: only selected
    EXPECT_EQ(room.dummy, &room.item(2));
    EXPECT_EQ(room.open_panel, 1);
    EXPECT_TRUE(room.panel(2).y > 720);
    play::press_item(h, 6);
    EXPECT_DOUBLE_EQ(room.item(6).alpha, 0.4);
    EXPECT_DOUBLE_EQ(room.item(2).alpha, 1);
    // Closing ends the selection of item 6 although panel 1 belongs to item 1, and returns both to
    // alpha 1. Item 1 was still dimmed from the press that opened its panel.
    ASSERT_TRUE(h.tap(room.panel(1).child("close1_mc")));
    EXPECT_EQ(room.dummy, nullptr);
    EXPECT_DOUBLE_EQ(room.item(6).alpha, 1);
    EXPECT_TRUE(room.item(1).visible);
    EXPECT_DOUBLE_EQ(room.item(1).alpha, 1);
    EXPECT_FALSE(room.panelvar1);
    EXPECT_FALSE(room.input_blocker().visible);
    EXPECT_FALSE(h.shell().ophide().visible);
    h.wait(550);  // tweens step on display frames
    EXPECT_EQ(room.panel(1).y, 1500);
    EXPECT_EQ(room.closes, 1);
}

TEST(Panels, ItemsAreCombinedInsideAnOpenPanel) {
    Harness h("fixwatch");
    auto& room = h.level_as<RuleTableRoom>();
    // Item 10 takes the middle slot, so using it up must close a gap and move item 4 from slot 3
    // to slot 2. Item 1 keeps its slot throughout, since an open panel hides the item's clip
    // without removing it from the row.
    for (int n : {1, 10, 4}) play::pick_up(h, n);
    play::press_item(h, 1);
    h.wait(500);
    play::press_item(h, 10);
    ASSERT_TRUE(h.tap(room.panel(1).child("hitstobj3")));
    EXPECT_TRUE(room.use[3]);
    EXPECT_EQ(room.dummy, nullptr);
    EXPECT_EQ(held_items(room), (std::vector<int>{1, 4}));
    EXPECT_EQ(inventory_fault(room), "");
}

TEST(Panels, ClosingAPanelWhoseContentWasTakenLeavesItsItemHidden) {
    Harness h("fixwatch");
    auto& room = h.level_as<RuleTableRoom>();
    for (int n : {2, 6}) play::pick_up(h, n);
    play::press_item(h, 2);
    h.wait(500);
    // The pick-up rule removes item 2, item 6 moves from slot 1's neighbour into slot 1, and item
    // 14 ends up in slot 2. The panel stays open although its own item has left the row, so the
    // close must not show that item again.
    ASSERT_TRUE(h.tap(room.panel(2).child("thing14")));
    EXPECT_TRUE(room.th[14]);
    EXPECT_TRUE(room.fr[1]);  // the pick-up rule removed item 2
    EXPECT_EQ(held_items(room), (std::vector<int>{6, 14}));
    ASSERT_TRUE(h.tap(room.panel(2).child("close2_mc")));
    EXPECT_FALSE(room.item(2).visible);
    EXPECT_TRUE(room.item(14).visible);
    EXPECT_EQ(inventory_fault(room), "");
}

TEST(Panels, CloseStepsRunOnceHoweverOftenThePanelWasOpened) {
    Harness h("fixwatch");
    auto& room = h.level_as<RuleTableRoom>();
    play::pick_up(h, 1);
    // If each opening added one more close step, three closes would count 1 + 2 + 3 = 6 instead of
    // 3.
    for (int i = 1; i <= 3; ++i) {
        play::press_item(h, 1);
        h.wait(500);
        ASSERT_TRUE(h.tap(room.panel(1).child("close1_mc")));
        h.wait(500);
        EXPECT_EQ(room.closes, i);
    }
}

TEST(Panels, APanelClosedWhileMovingInEndsOut) {
    Harness h("fixwatch");
    auto& room = h.level();
    play::pick_up(h, 1);
    play::press_item(h, 1);
    h.wait(300);
    // At 300 ms the opening slide is still running. The close has to win over it, or the panel
    // could settle at 330 with no panel open.
    ASSERT_TRUE(h.tap(room.panel(1).child("close1_mc")));
    h.wait(600);
    EXPECT_EQ(room.panel(1).y, 1500);
}

TEST(Panels, AClickOnAPanelMovingOutDoesNotCloseThePanelOpenedSince) {
    Harness h("fixwatch");
    auto& room = h.level();
    for (int n : {1, 2}) play::pick_up(h, n);
    play::press_item(h, 1);
    h.wait(550);
    ASSERT_TRUE(h.tap(room.panel(1).child("close1_mc")));
    h.wait(100);
    play::press_item(h, 2);  // panel 2 opens while panel 1 is still on its way out
    // Panel 1 is still on stage, so its close button can be hit. The click must be ignored because
    // the closing state is shared: open_panel now names 2, and a close here would bring back item
    // 2 and drop the blocker and cover while panel 2 is in use.
    ASSERT_TRUE(h.tap(room.panel(1).child("close1_mc")));
    EXPECT_TRUE(room.panelvar1);
    EXPECT_EQ(room.open_panel, 2);
    EXPECT_FALSE(room.item(2).visible);
    EXPECT_TRUE(room.input_blocker().visible);
    EXPECT_TRUE(h.shell().ophide().visible);
    h.wait(550);
    ASSERT_TRUE(h.tap(room.panel(2).child("close2_mc")));
    EXPECT_TRUE(room.item(2).visible);
}

TEST(Panels, Level3PanelJumpsAndItsItemStaysSelected) {
    Harness h("fixlev3");
    auto& room = h.level_as<fixture::Level3Room>();
    play::pick_up(h, 1);
    play::press_item(h, 1);
    rt::Clip& panel = room.panel(1);
    EXPECT_EQ(panel.x, 509.85);
    EXPECT_EQ(panel.y, 265.7);
    EXPECT_TRUE(room.a[31]);  // the opening extras
    EXPECT_EQ(room.dummy, &room.item(1));
    EXPECT_TRUE(room.child("stop_panel").visible);
    EXPECT_TRUE(h.shell().ophide().visible);
    ASSERT_TRUE(h.tap(panel.child("close1")));
    EXPECT_EQ(panel.x, 537.2);
    EXPECT_EQ(panel.y, 1289.9);
    // dummy still names the item while its alpha is 1, so on this level a selected item need not
    // look dimmed.
    EXPECT_EQ(room.dummy, &room.item(1));
    EXPECT_DOUBLE_EQ(room.item(1).alpha, 1);
    EXPECT_TRUE(room.item(1).visible);
    EXPECT_FALSE(room.child("stop_panel").visible);
    EXPECT_FALSE(room.panelvar1);
}

// Each panel setting switches one behaviour alone: the rule-table room keeps
// level 1's settings but for the one set here (level 3 sets all of them, above).
TEST(PanelSettings, AKeptSelectionOutlastsTheOpenAndTheClose) {
    for (bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept" : "ended");
        Harness h("fixwatch", [kept](engine::Settings& s) { s.selection_kept_with_panel = kept; });
        auto& room = h.level();
        play::pick_up(h, 1);
        play::press_item(h, 1);
        rt::Clip* const selection = kept ? &room.item(1) : nullptr;
        EXPECT_EQ(room.dummy, selection);
        h.wait(500);
        ASSERT_TRUE(h.tap(room.panel(1).child("close1_mc")));
        EXPECT_EQ(room.dummy, selection);
        EXPECT_DOUBLE_EQ(room.item(1).alpha, 1);
    }
}

TEST(PanelSettings, TheCoverComesUpBeforeOrAfterTheOpeningExtras) {
    for (bool first : {false, true}) {
        SCOPED_TRACE(first ? "before" : "after");
        Harness h("fixwatch", [first](engine::Settings& s) { s.cover_before_opening_extras = first; });
        auto& room = h.level();
        // Empty until the extras run. An empty optional equals neither true nor false, so the
        // comparison below also fails if the extras were never called.
        std::optional<bool> cover_seen;
        room.panels[0].opening_extras = [&] { cover_seen = h.shell().ophide().visible; };
        play::pick_up(h, 1);
        play::press_item(h, 1);
        EXPECT_EQ(cover_seen, first);
        EXPECT_TRUE(h.shell().ophide().visible);
    }
}

// The close rule here answers that the item stays away: only an item that
// came back before the rule ran is shown.
TEST(PanelSettings, TheItemComesBackBeforeTheCloseRuleOrAsTheRuleAnswers) {
    for (bool before : {false, true}) {
        SCOPED_TRACE(before ? "before the rule" : "as the rule answers");
        Harness h("fixwatch", [before](engine::Settings& s) { s.item_back_before_close_rule = before; });
        auto& room = h.level();
        std::optional<bool> shown_to_rule;
        room.panels[0].close_rule = [&] {
            shown_to_rule = room.item(1).visible;
            return false;
        };
        play::pick_up(h, 1);
        play::press_item(h, 1);
        h.wait(500);
        ASSERT_TRUE(h.tap(room.panel(1).child("close1_mc")));
        EXPECT_EQ(shown_to_rule, before);
        // An item already back is not hidden again by the rule's false; in the other order that
        // same false keeps it hidden.
        EXPECT_EQ(room.item(1).visible, before);
    }
}

// Open and close both slide for the panel's seconds, or both jump for 0.
TEST(PanelSettings, ThePanelsSecondsDecideASlideOrAJumpBothWays) {
    for (double seconds : {0.0, 0.5}) {
        SCOPED_TRACE(seconds);
        Harness h("fixwatch", [seconds](engine::Settings& s) { s.panel.seconds = seconds; });
        auto& room = h.level();
        rt::Clip& panel = room.panel(1);
        play::pick_up(h, 1);
        play::press_item(h, 1);
        // Compares two booleans: at 0 seconds the press itself must land the panel on 330, and at
        // 0.5 it must not be there yet. This catches a slide that turned into a jump as well as
        // the reverse.
        EXPECT_EQ(panel.y == 330, seconds == 0) << panel.y;
        h.wait(600);
        EXPECT_EQ(panel.y, 330);
        ASSERT_TRUE(h.tap(panel.child("close1_mc")));
        EXPECT_EQ(panel.y == 1500, seconds == 0) << panel.y;
        h.wait(600);
        EXPECT_EQ(panel.y, 1500);
    }
}

}  // namespace
