// Item use: hitobject's rule table with stobjfixed, puzzle hooks, and the
// keyed handlers of level 3.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/play.h"

namespace {

using fixture::Harness;
using fixture::held_items;
using fixture::inventory_fault;
using fixture::Level3Room;
using fixture::RuleTableRoom;

TEST(Use, ATargetWithoutASelectionDoesNothing) {
    Harness h("fixwatch");
    auto& room = h.level_as<RuleTableRoom>();
    play::pick_up(h, 6);
    play::go(h, "zoom2");
    ASSERT_TRUE(h.tap(room.child("hitstobj2")));
    EXPECT_FALSE(room.use[2]);
}

TEST(Use, OutcomesOfAPressOnATarget) {
    struct Row {
        const char* what;
        int item;
        const char* target;
        bool used_up;
    };
    for (Row row : {Row{"no rule: only deselected", 7, "hitstobj1", false},
                    Row{"rule without removal", 6, "hitstobj2", false},
                    Row{"rule that uses the item up", 5, "hitstobj1", true}}) {
        SCOPED_TRACE(row.what);
        Harness h("fixwatch");
        auto& room = h.level_as<RuleTableRoom>();
        for (int n : {5, 6, 7}) play::pick_up(h, n);
        play::go(h, "zoom2");
        play::press_item(h, row.item);
        ASSERT_TRUE(h.tap(room.child(row.target)));
        EXPECT_EQ(room.dummy, nullptr);
        EXPECT_EQ(room.fix, row.used_up);
        EXPECT_EQ(room.item(row.item).visible, !row.used_up);
        if (!row.used_up) {
            EXPECT_DOUBLE_EQ(room.item(row.item).alpha, 1);
        }
        EXPECT_EQ(held_items(room).size(), row.used_up ? 2u : 3u);
        EXPECT_EQ(inventory_fault(room), "");
    }
}

TEST(Use, TheCountedItemNeedsItsFullCount) {
    Harness h("fixwatch");
    auto& room = h.level_as<RuleTableRoom>();
    play::go(h, "zoom2");
    ASSERT_TRUE(h.tap(room.child("thing31")));
    play::press_item(h, 18);
    ASSERT_TRUE(h.tap(room.child("hitstobj1")));
    EXPECT_FALSE(room.use[4]);  // gvarr is false: no rule matched
    ASSERT_TRUE(h.tap(room.child("thing32")));
    for (int i = 1; i >= 0; --i) {
        play::press_item(h, 18);
        ASSERT_TRUE(h.tap(room.child("hitstobj1")));
        EXPECT_EQ(room.item(18).child("txt1").text(), std::to_string(i));
    }
    EXPECT_TRUE(room.use[4]);
    EXPECT_EQ(held_items(room), std::vector<int>{});
    EXPECT_FALSE(room.item(18).visible);
}

// A rule written as a row: the item removed, the flag set, the clip sent to
// its frame (whose script runs then), the checkpoint, and last the rule's own
// steps; a clip the scene does not show is left to its look rule.
TEST(Use, TheStepsOfARowRunInTheirOrder) {
    Harness h("fixwatch");
    auto& room = h.level_as<RuleTableRoom>();
    play::pick_up(h, 7);
    play::go(h, "zoom2");
    auto probe = std::make_shared<rt::Clip>();
    probe->attach_symbol(h.runtime().library().find("fixdoor"), "probe");
    probe->set_name("probe");
    room.add_child(probe);
    std::vector<std::string> seen;
    auto state = [&] {
        const auto checkpoints = std::count(h.shell().calls.begin(), h.shell().calls.end(), "interAdFun");
        return std::string(room.item(7).visible ? "held" : "removed") + (room.use[9] ? ", set, " : ", unset, ") +
               std::to_string(checkpoints) + " checkpoints";
    };
    probe->add_frame_script(2, [&] { seen.push_back("frame 2: " + state()); });
    room.use_rules.push_back({.items = {7},
                              .target = 1,
                              .removes = {7},
                              .sets = {&room.use, 9},
                              .shows = {"probe", 2},
                              .checkpoint = true,
                              .effects = [&] { seen.push_back("own: " + state()); }});
    room.use_rules.push_back({.items = {7}, .target = 1, .shows = {"fd", 2}});  // fd stands only in "zoom3"
    play::press_item(h, 7);
    ASSERT_TRUE(h.tap(room.child("hitstobj1")));
    EXPECT_EQ(seen, (std::vector<std::string>{"frame 2: removed, set, 0 checkpoints", "own: removed, set, 1 checkpoints"}));
    EXPECT_EQ(probe->current_frame(), 2);
    EXPECT_EQ(held_items(room), std::vector<int>{});
    EXPECT_EQ(room.scene(), "zoom2");
}

// An item that two uses need: each hides it and it keeps its slot (a clip
// shows it again); the use that completes both removes it.
TEST(Use, AnItemHiddenByARowIsRemovedOnceAllItsUsesAreMade) {
    Harness h("fixwatch");
    auto& room = h.level_as<RuleTableRoom>();
    play::pick_up(h, 7);
    play::pick_up(h, 8);
    play::go(h, "zoom2");
    for (int target : {1, 2})
        room.use_rules.push_back({.items = {7}, .target = target, .sets = {&room.use, 10 + target}, .hides = 7,
                                  .used_up_when = {{&room.use, 11}, {&room.use, 12}}});
    play::press_item(h, 7);
    ASSERT_TRUE(h.tap(room.child("hitstobj1")));
    EXPECT_FALSE(room.item(7).visible);
    EXPECT_EQ(held_items(room), (std::vector<int>{7, 8}));
    room.item(7).visible = true;  // as the clip's animation does at its end
    play::press_item(h, 7);
    ASSERT_TRUE(h.tap(room.child("hitstobj2")));
    EXPECT_FALSE(room.item(7).visible);
    EXPECT_EQ(held_items(room), std::vector<int>{8});
    EXPECT_EQ(inventory_fault(room), "");
}

TEST(Use, PuzzleHookRemovesItsItemsOnceWhenItsFlagIsSet) {
    Harness h("fixwatch");
    auto& room = h.level_as<RuleTableRoom>();
    for (int n : {3, 4}) play::pick_up(h, n);
    room.freefun2();
    EXPECT_EQ(held_items(room), (std::vector<int>{3, 4}));  // open1 not set
    room.open[1] = true;
    room.freefun1();
    room.freefun3();
    EXPECT_EQ(held_items(room), (std::vector<int>{3, 4}));  // other hooks
    room.freefun2();
    room.freefun2();
    EXPECT_EQ(held_items(room), std::vector<int>{4});
    EXPECT_TRUE(room.fr[3]);
    EXPECT_EQ(inventory_fault(room), "");
}

// A rule runs once every flag of `when` is set and its condition holds; then
// its guard keeps it from running again.
TEST(Use, AGuardedRuleWaitsForAllItsFlagsAndItsCondition) {
    struct Case {
        bool first, second, condition, runs;
    };
    for (const Case& c : {Case{true, true, true, true}, Case{true, false, true, false}, Case{false, true, true, false},
                          Case{true, true, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.first << c.second << c.condition);
        Harness h("fixwatch");
        auto& room = h.level_as<RuleTableRoom>();
        for (int n : {3, 4}) play::pick_up(h, n);
        int runs = 0;
        room.removal_rules = {{.when = {{&room.open, 20}, {&room.open, 21}},
                               .condition = [&] { return c.condition; },
                               .guard = {&room.fr, 20},
                               .removes = {3},
                               .effect = [&] { ++runs; }}};
        room.open[20] = c.first;
        room.open[21] = c.second;
        room.run_removal_rules(0);
        room.run_removal_rules(0);
        EXPECT_EQ(runs, c.runs ? 1 : 0);
        EXPECT_EQ(room.fr[20], c.runs);
        EXPECT_EQ(held_items(room), c.runs ? std::vector<int>{4} : (std::vector<int>{3, 4}));
    }
}

TEST(Use, Level3KeyedHandlersKeepOrClearTheSelection) {
    Harness h("fixlev3");
    auto& room = h.level_as<Level3Room>();
    for (int n : {3, 4}) play::pick_up(h, n);
    play::go(h, "z2");
    // A use in the wrong scene, or with another item, matches nothing.
    play::press_item(h, 4);
    ASSERT_TRUE(h.tap(room.child("tgt3")));
    EXPECT_FALSE(room.b[1]);
    EXPECT_EQ(room.dummy, &room.item(4));  // unchanged
    play::press_item(h, 3);
    ASSERT_TRUE(h.tap(room.child("tgt3")));
    EXPECT_TRUE(room.b[1]);
    EXPECT_TRUE(room.d[2]);
    EXPECT_EQ(held_items(room), std::vector<int>{4});
    EXPECT_EQ(room.dummy, &room.item(3));  // still selected, though removed
    EXPECT_FALSE(room.item(3).visible);
    EXPECT_EQ(h.shell().calls.back(), "interAdFun");
    // A doll with the used-up item still selected: nothing.
    ASSERT_TRUE(h.tap(room.child("doll1")));
    EXPECT_FALSE(room.b[8]);
}

TEST(Use, Level3DrumsOnDollsCountDownAndLeaveWithTheLastDoll) {
    Harness h("fixlev3");
    auto& room = h.level_as<Level3Room>();
    play::go(h, "z1");
    ASSERT_TRUE(h.tap(room.child("dr1")));
    ASSERT_TRUE(h.tap(room.child("dr2")));
    play::go(h, "z2");
    play::press_item(h, 9);
    ASSERT_TRUE(h.tap(room.child("doll1")));
    EXPECT_FALSE(room.b[8]);  // not all drums taken yet
    play::go(h, "z1");
    ASSERT_TRUE(h.tap(room.child("dr3")));
    EXPECT_EQ(room.item(9).child("txt1").text(), "3");
    play::go(h, "z2");
    play::press_item(h, 9);
    ASSERT_TRUE(h.tap(room.child("doll1")));
    EXPECT_TRUE(room.b[8]);
    EXPECT_EQ(room.dummy, nullptr);
    EXPECT_DOUBLE_EQ(room.item(9).alpha, 1);
    EXPECT_EQ(room.item(9).child("txt1").text(), "2");
    ASSERT_TRUE(h.tap(room.child("doll2")));  // nothing selected now
    EXPECT_FALSE(room.b[9]);
    play::press_item(h, 9);
    ASSERT_TRUE(h.tap(room.child("doll2")));
    EXPECT_TRUE(room.b[9]);
    EXPECT_EQ(held_items(room), std::vector<int>{});
    EXPECT_FALSE(room.item(9).visible);
}

}  // namespace
