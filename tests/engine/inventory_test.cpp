// Inventory slots, placement, item removal and compaction.
#include <gtest/gtest.h>

#include "tests/engine/play.h"

namespace {

using fixture::Harness;
using fixture::held_items;
using fixture::inventory_fault;
using fixture::RuleTableRoom;

TEST(Inventory, PickUpHidesTheObjectSetsItsFlagAndAddsAtTheEndOfTheRow) {
    Harness h("fixwatch");
    auto& room = h.level_as<RuleTableRoom>();
    play::pick_up(h, 12);
    play::pick_up(h, 15);
    EXPECT_FALSE(room.child("thing15").visible);
    EXPECT_TRUE(room.th[15]);
    EXPECT_EQ(held_items(room), (std::vector<int>{12, 15}));
    EXPECT_EQ(room.items[15].refid, 2);
    EXPECT_EQ(room.space, 2);
    rt::Clip& item = room.item(15);
    EXPECT_EQ(item.x, room.slot_marker(2).x);
    EXPECT_EQ(item.y, room.slot_marker(2).y);
    EXPECT_EQ(inventory_fault(room), "");
    // Re-entering the scene hides a taken pick-up again.
    play::go(h, "zoom1");
    play::go(h, "zoom2");
    EXPECT_FALSE(room.child("thing15").visible);
}

TEST(Inventory, UsingUpAnItemClosesItsGapAndTheNextPickUpGoesToTheEnd) {
    Harness h("fixwatch");
    auto& room = h.level_as<RuleTableRoom>();
    for (int n : {3, 5, 9}) play::pick_up(h, n);
    play::go(h, "zoom2");
    play::press_item(h, 5);
    ASSERT_TRUE(h.tap(room.child("hitstobj1")));  // item 5 on target 1 uses it up
    EXPECT_EQ(held_items(room), (std::vector<int>{3, 9}));
    EXPECT_EQ(room.items[9].refid, 2);
    EXPECT_EQ(room.slots[3].free, 0);
    EXPECT_EQ(room.slots[3].objectId, 0);
    EXPECT_FALSE(room.item(5).visible);
    EXPECT_EQ(inventory_fault(room), "");
    play::pick_up(h, 11);
    EXPECT_EQ(held_items(room), (std::vector<int>{3, 9, 11}));
}

TEST(Inventory, RemovingTheLastItemOfTheRowMovesNothing) {
    Harness h("fixwatch");
    auto& room = h.level_as<RuleTableRoom>();
    for (int n : {3, 9, 5}) play::pick_up(h, n);
    const double x3 = room.item(3).x, x9 = room.item(9).x;
    play::go(h, "zoom2");
    play::press_item(h, 5);
    ASSERT_TRUE(h.tap(room.child("hitstobj1")));
    EXPECT_EQ(held_items(room), (std::vector<int>{3, 9}));
    EXPECT_EQ(room.item(3).x, x3);
    EXPECT_EQ(room.item(9).x, x9);
}

TEST(Inventory, OneCompactionClosesOneGapOfOneSlot) {
    Harness h("fixwatch");
    auto& room = h.level_as<RuleTableRoom>();
    for (int n : {1, 2, 3, 4, 5}) play::pick_up(h, n);
    // Two gaps at once (no rule makes them; removals compact one at a time).
    for (int s : {2, 4}) {
        room.slots[s].free = 0;
        room.slots[s].objectId = 0;
    }
    room.move_inv();
    // The first gap moved on to meet the second; item 5 stays behind both.
    EXPECT_EQ(held_items(room), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(room.slots[2].objectId, 3);
    EXPECT_EQ(room.items[3].refid, 2);
    EXPECT_EQ(room.slots[3].free, 0);
    EXPECT_EQ(room.slots[4].free, 0);
    EXPECT_EQ(room.slots[5].objectId, 5);
    // A gap of two slots is never closed: a compaction moves an item only
    // into a gap of one, which is why every removal runs its own.
    room.move_inv();
    EXPECT_EQ(room.slots[5].objectId, 5);
}

TEST(Inventory, RemovingAnItemNotInTheBarChangesNothing) {
    Harness h("fixwatch");
    auto& room = h.level_as<RuleTableRoom>();
    for (int n : {3, 9}) play::pick_up(h, n);
    room.fix = false;
    room.remove_item(5);  // never added
    room.remove_item(9);
    room.remove_item(9);  // already removed: its old slot now belongs to nobody
    EXPECT_EQ(held_items(room), std::vector<int>{3});
    EXPECT_TRUE(room.item(5).visible);
    EXPECT_EQ(inventory_fault(room), "");
}

TEST(Inventory, CountedItemComesWithTheFirstPieceAndCountsTheRest) {
    struct Row {
        const char* level;
        int counted;
        std::vector<std::string> pieces;
        const char* scene;
    };
    for (const Row& row : {Row{"fixwatch", 18, {"thing31", "thing32"}, "zoom2"},
                           Row{"fixsixth", 20, {"thing31", "thing32"}, "zoom2"},
                           Row{"fixlev3", 9, {"dr1", "dr2", "dr3"}, "z1"}}) {
        SCOPED_TRACE(row.level);
        Harness h(row.level);
        auto& room = h.level();
        play::pick_up(h, 1);
        play::go(h, row.scene);
        for (std::size_t i = 0; i < row.pieces.size(); ++i) {
            ASSERT_TRUE(h.tap(room.child(row.pieces[i])));
            EXPECT_FALSE(room.child(row.pieces[i]).visible);
            EXPECT_EQ(room.gcout, static_cast<int>(i + 1));
            EXPECT_EQ(room.item(row.counted).child("txt1").text(), std::to_string(i + 1));
            EXPECT_EQ(held_items(room), (std::vector<int>{1, row.counted}));
            EXPECT_EQ(inventory_fault(room), "");
        }
        EXPECT_TRUE(room.gvarr);
        EXPECT_EQ(room.drcout1, static_cast<int>(row.pieces.size()));
    }
}

TEST(Inventory, PieceFlagsAndPieceRules) {
    Harness h("fixwatch");
    auto& room = h.level_as<RuleTableRoom>();
    play::go(h, "zoom2");
    ASSERT_TRUE(h.tap(room.child("thing32")));
    EXPECT_TRUE(room.g[32]);
    EXPECT_TRUE(room.t[1]);  // the piece rule's guard
    EXPECT_TRUE(room.open[6]);

    Harness h3("fixlev3");
    auto& l3 = h3.level_as<fixture::Level3Room>();
    play::go(h3, "z1");
    ASSERT_TRUE(h3.tap(l3.child("dr2")));
    EXPECT_TRUE(l3.bt[6]);  // drum 2 sets bt6
    EXPECT_FALSE(l3.bt[2]);
}

TEST(Inventory, PickUpRulesRunBeforeTheAdditionOnce) {
    Harness h("fixwatch");
    auto& room = h.level_as<RuleTableRoom>();
    play::pick_up(h, 3);
    EXPECT_TRUE(room.fr[2]);
    EXPECT_TRUE(room.open[5]);
    room.open[5] = false;
    play::pick_up(h, 4);
    EXPECT_FALSE(room.open[5]);  // guarded: runs once
}

TEST(Inventory, AnItemAddedToAPageNotShownAppearsWhenItsPageIs) {
    Harness h("fixwatch");
    auto& room = h.level_as<RuleTableRoom>();
    const auto& all = room.first_pickups;
    for (int n : all) play::pick_up(h, n);  // ten items: slots 6-10 on page 1
    rt::Clip& sixth = room.item(all[5]);
    EXPECT_GT(sixth.stage_y(), 720);  // out of view
    play::next_page(h);
    EXPECT_EQ(sixth.x, room.xpos[1]);
    EXPECT_EQ(sixth.y, room.ypos[1]);
    EXPECT_LT(room.item(all[0]).stage_y(), 0);  // page 0's items parked above
    EXPECT_EQ(inventory_fault(room), "");
}

}  // namespace
