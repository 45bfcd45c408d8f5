// Scenes, hub links, zoom buttons, Back with its back stack and grant, and
// the level start routine on every hub entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "tests/engine/play.h"

namespace {

using fixture::Harness;
using fixture::RuleTableRoom;

std::vector<std::string> stack(const Harness& h) { return const_cast<Harness&>(h).level().backarray; }

TEST(Scenes, HubLinkLeadsToTheTableEntryOfItsNumberAndBackShowsOffTheHub) {
    for (int n = 1; n <= 3; ++n) {
        Harness h("fixwatch");
        h.wait(20);  // the start routine hides the input blocker
        EXPECT_FALSE(h.level().child("back_btn").visible);
        ASSERT_TRUE(h.press(h.level().child("hit" + std::to_string(n))));  // pointer-down alone acts
        EXPECT_EQ(h.level().scene(), h.level().bg1array[static_cast<std::size_t>(n)]);
        EXPECT_TRUE(h.level().child("back_btn").visible);
        EXPECT_EQ(stack(h), std::vector<std::string>{"bg1"});
    }
}

TEST(Scenes, BackStackThroughANestedCloseUp) {
    Harness h("fixwatch");
    play::go(h, "zoom4");  // hub -> zoom2 -> zoom4
    EXPECT_EQ(stack(h), (std::vector<std::string>{"bg1", "zoom2"}));
    ASSERT_TRUE(h.tap(h.level().child("back_btn")));
    EXPECT_EQ(h.level().scene(), "zoom2");
    EXPECT_EQ(stack(h), (std::vector<std::string>{"bg1", "bg1"}));  // zoom2's entry pushed its parent again
    ASSERT_TRUE(h.tap(h.level().child("back_btn")));
    EXPECT_EQ(h.level().scene(), "bg1");
    EXPECT_EQ(stack(h), std::vector<std::string>{"bg1"});  // left below, never read
    EXPECT_FALSE(h.level().child("back_btn").visible);
}

TEST(Scenes, ZoomButtonActsOnClickOnly) {
    Harness h("fixwatch");
    play::go(h, "zoom2");
    rt::Clip& zoom = h.level().child("zss1");
    ASSERT_TRUE(h.press(zoom));
    EXPECT_EQ(h.level().scene(), "zoom2");  // a press alone does nothing
    auto b = zoom.visible_bounds();
    h.runtime().pointer_up(b.x + b.w / 2, b.y + b.h / 2);
    EXPECT_EQ(h.level().scene(), "zoom4");
}

TEST(Scenes, ASceneReachedByAPuzzlePushesItsOwnParent) {
    Harness h("fixwatch");
    play::pick_up(h, 3);
    play::go(h, "zoom4");
    h.wait(100);  // the puzzle arms
    for (int k = 1; k <= 3; ++k) ASSERT_TRUE(h.tap(h.level().descendant("sol3.l" + std::to_string(k))));
    h.wait(300);
    ASSERT_EQ(h.level().scene(), "zoom3");
    EXPECT_EQ(stack(h).back(), "bg1");  // zoom3's parent, not zoom4
}

TEST(Scenes, BackWithAnEmptyStackOnlyGrants) {
    Harness h("fixwatch");
    h.wait(20);
    auto& room = h.level_as<RuleTableRoom>();
    room.use[2] = true;
    rt::Event e;
    room.backfun(e);
    EXPECT_EQ(room.scene(), "bg1");
    EXPECT_TRUE(room.th[19]);
    EXPECT_EQ(fixture::held_items(room), std::vector<int>{19});
}

TEST(Scenes, BackGrantComesOnceAfterItsConditionAndIsNotFollowedByCompaction) {
    Harness h("fixwatch");
    for (int n : {1, 2, 3, 4, 6}) play::pick_up(h, n);  // five items; item 6 is used on target 2
    play::go(h, "zoom2");
    play::pick_up(h, 11);
    play::press_item(h, 6);
    ASSERT_TRUE(h.tap(h.level().child("hitstobj2")));
    auto& room = h.level_as<RuleTableRoom>();
    ASSERT_TRUE(room.use[2]);
    ASSERT_EQ(fixture::held_items(room), (std::vector<int>{1, 2, 3, 4, 6, 11}));
    ASSERT_TRUE(h.tap(room.child("back_btn")));
    EXPECT_EQ(room.scene(), "bg1");
    EXPECT_EQ(fixture::held_items(room), (std::vector<int>{1, 2, 3, 4, 6, 11, 19}));
    EXPECT_EQ(fixture::inventory_fault(room), "");
    play::go(h, "zoom1");
    ASSERT_TRUE(h.tap(room.child("back_btn")));
    EXPECT_EQ(fixture::held_items(room).size(), 7u);  // nothing more
}

// A grant that lands on the next page turns the next arrow on at once: a
// page-watch level sets its arrows only when it compacts, and with nothing
// left to pick up the granted item could otherwise never be reached.
TEST(Scenes, GrantIntoSlotSixTurnsTheNextArrowOn) {
    Harness h("fixwatch");
    for (int n : {1, 2, 3, 4, 6}) play::pick_up(h, n);
    play::go(h, "zoom2");
    auto& room = h.level_as<RuleTableRoom>();
    play::press_item(h, 6);
    ASSERT_TRUE(h.tap(room.child("hitstobj2")));  // use2, item 6 stays
    ASSERT_TRUE(h.tap(room.child("back_btn")));   // item 19 into slot 6
    EXPECT_EQ(room.slots[6].objectId, 19);
    EXPECT_FALSE(room.child("nhit").visible);
    EXPECT_EQ(room.child("next_inv").alpha, 1);
    EXPECT_EQ(inventory_fault(room), "");
}

// A clip's level as a level class: found only when the level is of that class.
TEST(LevelOf, ATypedLookupFindsOnlyItsOwnClass) {
    Harness h("fixwatch");
    auto& room = h.level_as<RuleTableRoom>();
    rt::Clip& clip = room.panel(1).child("close1_mc");
    EXPECT_EQ(engine::find_level_of<RuleTableRoom>(clip), &room);
    EXPECT_EQ(&engine::level_of<RuleTableRoom>(clip), &room);
    EXPECT_EQ(engine::find_level_of<fixture::Level3Room>(clip), nullptr);
    EXPECT_THROW(engine::level_of<fixture::Level3Room>(clip), std::logic_error);
}

TEST(LevelStart, RunsTenMillisecondsAfterTheHubAndArmsOnce) {
    Harness h("fixwatch");
    auto& room = h.level();
    h.wait(9);
    EXPECT_FALSE(room.gamestart);
    EXPECT_TRUE(h.shell().calls.empty());
    h.wait(1);
    EXPECT_TRUE(room.gamestart);
    EXPECT_EQ(room.child("next_inv").alpha, 0.58);
    EXPECT_EQ(room.child("prev_inv").alpha, 0.58);
    EXPECT_TRUE(room.child("nhit").visible);
    EXPECT_TRUE(room.child("phit").visible);
}

TEST(LevelStart, HubReturnsStartNoSecondClockAndKeepTheInventory) {
    Harness h("fixwatch");
    play::pick_up(h, 1);
    play::pick_up(h, 11);
    for (int i = 0; i < 3; ++i) {
        play::go(h, "zoom1");
        play::to_hub(h);
    }
    // Two hub entries before the routine has run: each scheduled run comes, the
    // once-only steps still come once.
    play::go(h, "zoom1");
    ASSERT_TRUE(h.tap(h.level().child("back_btn")));
    play::go(h, "zoom1");
    ASSERT_TRUE(h.tap(h.level().child("back_btn")));
    h.wait(20);
    EXPECT_EQ(std::count(h.shell().calls.begin(), h.shell().calls.end(), "clock1"), 1);
    EXPECT_EQ(h.shell().clock_ids.size(), 1u);
    EXPECT_EQ(fixture::held_items(h.level()), (std::vector<int>{1, 11}));
    const int ticks = h.shell().ticks;
    h.wait(3000);
    EXPECT_EQ(h.shell().ticks - ticks, 3);
}

TEST(LevelStart, HubReturnHidesTheBlockerAndCoverInRuleTableLevelsOnly) {
    struct Row {
        const char* level;
        bool blocker_hidden_on_return;
    };
    for (Row row : {Row{"fixwatch", true}, Row{"fixsixth", true}, Row{"fixlev3", false}}) {
        SCOPED_TRACE(row.level);
        Harness h(row.level);
        h.wait(20);
        play::go(h, h.level().bg1array[1]);
        h.level().input_blocker().visible = true;  // as a scene clip does while it plays
        h.shell().ophide().visible = true;
        ASSERT_TRUE(h.tap(h.level().child("back_btn")));
        h.wait(20);
        EXPECT_EQ(h.level().input_blocker().visible, !row.blocker_hidden_on_return);
        EXPECT_FALSE(h.shell().ophide().visible);
    }
}

TEST(LevelStart, Level3ArmsAtOnceAndKeepsItsArrowAlphas) {
    Harness h("fixlev3");
    auto& room = h.level();
    const double next_alpha = room.child("next_inv").alpha;
    h.wait(1);
    EXPECT_TRUE(room.gamestart);
    EXPECT_TRUE(room.child("next_hit").visible);
    EXPECT_EQ(room.child("next_inv").alpha, next_alpha);
    EXPECT_EQ(h.shell().calls, std::vector<std::string>{"clock3"});
}

TEST(LevelStart, AReplayedLevelStartsEmpty) {
    Harness h("fixwatch");
    play::pick_up(h, 1);
    play::pick_up(h, 11);
    auto& fresh = h.shell().start("fixwatch");
    auto& again = dynamic_cast<RuleTableRoom&>(fresh);
    h.wait(20);
    EXPECT_EQ(fixture::held_items(again), std::vector<int>{});
    EXPECT_FALSE(again.th[1]);
    EXPECT_EQ(again.scount1, 0);
    EXPECT_TRUE(again.backarray.empty());
    EXPECT_EQ(again.scene(), "bg1");
}

}  // namespace

// A clip of the level with a script on each of its two frames that records
// the frame it ran on; it stands on frame 2.
std::shared_ptr<std::vector<int>> add_probe(Harness& h) {
    auto visits = std::make_shared<std::vector<int>>();
    auto probe = std::make_shared<rt::Clip>();
    probe->attach_symbol(h.runtime().library().find("fixdoor"), "probe");
    probe->set_name("probe");
    for (int f : {1, 2})
        probe->add_frame_script(f, [visits, f, raw = probe.get()] {
            raw->stop();
            visits->push_back(f);
        });
    h.level().add_child(probe);
    probe->goto_and_stop(2);
    visits->clear();
    return visits;
}

// Two rows hold: a level moves the clip straight to the last row's frame,
// or through each row's frame in turn, whose scripts run on the way.
TEST(Look, RowsThatHoldMoveTheClipOnceOrThroughEachAsTheLevelSays) {
    struct Row {
        const char* level;
        std::vector<int> visits;
    };
    for (const Row& row : {Row{"fixwatch", {}}, Row{"fixlev3", {1, 2}}}) {
        SCOPED_TRACE(row.level);
        Harness h(row.level);
        auto visits = add_probe(h);
        engine::Flags f;
        f[1] = true;
        h.level().apply({"probe", "probe", {{{&f, 1}, 1}, {{&f, 2}, 2}, {{&f, 1}, 2}}});
        EXPECT_EQ(*visits, row.visits);
        EXPECT_EQ(h.level().child("probe").current_frame(), 2);
        h.level().apply({"probe", "probe", {{{&f, 2}, 1}, {{&f, 1}, engine::hidden}}});
        EXPECT_FALSE(h.level().child("probe").visible);
    }
}

// An entry reads the flags of all its looks before the first moves a clip:
// a frame script run on the way does not change what the others show.
TEST(Look, AnEntryReadsTheFlagsOfAllItsLooksBeforeTheFirstMovesAClip) {
    Harness h("fixwatch");
    add_probe(h);
    engine::Flags f;
    f[1] = true;
    h.level().child("probe").add_frame_script(1, [&f] { f[1] = false; });
    auto other = std::make_shared<rt::Clip>();
    other->set_name("other");
    h.level().add_child(other);
    h.level().looks = {{"both", "probe", {{{&f, 1}, 1}}}, {"both", "other", {{{&f, 1}, engine::hidden}}}};
    h.level().apply_looks({"both"});
    EXPECT_EQ(h.level().child("probe").current_frame(), 1);
    EXPECT_FALSE(f[1]);
    EXPECT_FALSE(other->visible);
}
