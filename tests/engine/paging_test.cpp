// Inventory paging: the arrows of both rule sets, table-driven, through taps.
#include <gtest/gtest.h>

#include <variant>

#include "tests/engine/play.h"

namespace {

using fixture::Harness;
using fixture::inventory_fault;

// What the bar's arrows show.
struct Arrows {
    // Compared with scount1, which counts pages from 0. A page holds five slots, so slot 6 is the
    // first place of page 1 and slot 11 the first of page 2.
    int page;
    // An arrow that is on has alpha 1. One that is off has 0.58 or 0.5, depending on the rule that
    // switched it off last, so the exact value tells apart states that look alike to a player.
    double next_alpha;
    bool next_blocked;
    double prev_alpha;
    bool prev_blocked;
};

// Picked in list order, so an item's position in the list decides its slot as long as nothing is
// used up in between. Each item must lie in a scene play::pick_up can reach; 14 is left out of the
// tables because it lies inside panel 2.
struct Pick {
    std::vector<int> items;
};
// Next and Prev are real taps on the arrows, so a step that meets a blocked arrow fails instead of
// paging.
struct Next {};
struct Prev {};
struct UseUp5 {};  // item 5 pressed on the page shown, used up on target 1
struct Expect {
    Arrows arrows;
};
using Step = std::variant<Pick, Next, Prev, UseUp5, Expect>;

// The steps of a case share one level and run in order, so every Expect sees the result of all the
// steps before it.
struct Case {
    const char* name;
    const char* level;
    std::vector<Step> steps;
};

// Both ends are included: range(1, 6) gives six items. When a is greater than b the list is empty.
std::vector<int> range(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

// Plays one case on a fresh harness. A fatal assertion written here ends the case, but one inside
// a play:: helper leaves only that helper: the failure is recorded and the steps go on.
void run(const Case& c) {
    SCOPED_TRACE(c.name);
    Harness h(c.level);
    // The same 20 ms that play::to_hub allows for the start routine.
    h.wait(20);
    auto& level = h.level();
    // The blockers are looked up through the level's own names, so the same checks serve levels
    // that call them differently.
    const auto& names = level.names();
    int step_no = 0;
    for (const Step& step : c.steps) {
        ++step_no;
        SCOPED_TRACE("step " + std::to_string(step_no));
        if (auto* p = std::get_if<Pick>(&step)) {
            for (int n : p->items) play::pick_up(h, n);
        } else if (std::holds_alternative<Next>(step)) {
            play::next_page(h);
        } else if (std::holds_alternative<Prev>(step)) {
            play::prev_page(h);
        } else if (std::holds_alternative<UseUp5>(step)) {
            // Item 5 is pressed on the page shown before the move to zoom2, so its selection has
            // to last through the taps by way of the hub until the target is hit.
            play::press_item(h, 5);
            play::go(h, "zoom2");
            ASSERT_TRUE(h.tap(level.child("hitstobj1")));
            ASSERT_FALSE(level.item(5).visible);
        } else if (auto* e = std::get_if<Expect>(&step)) {
            const Arrows& a = e->arrows;
            EXPECT_EQ(level.scount1, a.page);
            EXPECT_DOUBLE_EQ(level.child("next_inv").alpha, a.next_alpha);
            EXPECT_EQ(level.child(names.next_blocker).visible, a.next_blocked);
            EXPECT_DOUBLE_EQ(level.child("prev_inv").alpha, a.prev_alpha);
            EXPECT_EQ(level.child(names.prev_blocker).visible, a.prev_blocked);
            // A blocked arrow takes no press: the blocker above it does.
            EXPECT_EQ(h.hits(level.child("next_inv")), !a.next_blocked);
            EXPECT_EQ(h.hits(level.child("prev_inv")), !a.prev_blocked);
        }
        // Checked after every step, not only at an Expect, so a broken slot is reported at the
        // step that caused it and ends the case.
        ASSERT_EQ(inventory_fault(level), "");
    }
}

// Items in pick-up order with item 5 in slot 5 (page 0).
const std::vector<int> five = {1, 2, 3, 4, 5};

// With 12 items the last slot is on page 2, so next goes off there; with 16 the last is on page 3,
// so next is still on at page 2. Using up item 5 out of six leaves five, which all fit on page 0.
TEST(Paging, PageWatchArrows) {
    const std::vector<Case> cases = {
        {"four items leave the start state", "fixwatch", {Pick{{1, 2, 3, 4}}, Expect{{0, 0.58, true, 0.58, true}}}},
        {"five items: on and off again in every pass", "fixwatch", {Pick{five}, Expect{{0, 0.5, true, 0.58, true}}}},
        {"the sixth item turns next on", "fixwatch", {Pick{five}, Pick{{6}}, Expect{{0, 1, false, 0.58, true}}}},
        {"using one up so that five remain turns it off", "fixwatch",
         {Pick{five}, Pick{{6}}, UseUp5{}, Expect{{0, 0.5, true, 0.58, true}}}},
        {"page 1 with 12 items: next on", "fixwatch",
         {Pick{range(1, 10)}, Pick{{11, 12}}, Next{}, Expect{{1, 1, false, 1, false}}}},
        {"page 2 with 12 items: next off 0.58", "fixwatch",
         {Pick{range(1, 10)}, Pick{{11, 12}}, Next{}, Next{}, Expect{{2, 0.58, true, 1, false}}}},
        {"page 2 with 16 items: next on; page 3: off", "fixwatch",
         {Pick{range(1, 10)}, Pick{{11, 12, 13, 15, 16, 17}}, Next{}, Next{}, Expect{{2, 1, false, 1, false}}, Next{},
          Expect{{3, 0.58, true, 1, false}}}},
        {"back from page 1 with six items: next on, prev off 0.5", "fixwatch",
         {Pick{range(1, 6)}, Next{}, Expect{{1, 0.5, true, 1, false}}, Prev{}, Expect{{0, 1, false, 0.5, true}}}},
        {"back from page 3 to 2 to 1 with 16 items", "fixwatch",
         {Pick{range(1, 10)}, Pick{{11, 12, 13, 15, 16, 17}}, Next{}, Next{}, Next{}, Prev{},
          Expect{{2, 1, false, 1, false}}, Prev{}, Expect{{1, 1, false, 1, false}}}},
    };
    for (const Case& c : cases) run(c);
}

// Unlike the page-watch rules, five items leave next at its starting 0.58 here, and only the
// addition into slot 6 turns it on.
TEST(Paging, SixthSlotArrows) {
    // Item 5 in slot 7: on page 1 it stands at the second place.
    const std::vector<int> twelve = {1, 2, 3, 4, 6, 7, 5, 8, 9, 10, 11, 12};
    // On page 1 with 12 items next is off although slots 11 and 12 lie on page 2. The case that
    // goes on to page 2 therefore needs UseUp5 first: the removal turns next on, and eleven items
    // still leave one on page 2. In the last case item 5 sits in slot 6, so using it up empties
    // page 1.
    const std::vector<Case> cases = {
        {"five items: next stays off", "fixsixth", {Pick{five}, Expect{{0, 0.58, true, 0.58, true}}}},
        {"an addition into slot 6 turns next on", "fixsixth", {Pick{range(1, 6)}, Expect{{0, 1, false, 0.58, true}}}},
        {"page 1 with 12 items: next off, a pick-up leaves it off, a removal before the last turns it on",
         "fixsixth",
         {Pick{twelve}, Next{}, Expect{{1, 0.58, true, 1, false}}, Pick{{13}}, Expect{{1, 0.58, true, 1, false}},
          UseUp5{}, Expect{{1, 1, false, 1, false}}}},
        {"back from page 2 to page 1 turns both arrows on", "fixsixth",
         {Pick{twelve}, Next{}, UseUp5{}, Next{}, Expect{{2, 0.58, true, 1, false}}, Prev{},
          Expect{{1, 1, false, 1, false}}, Prev{}, Expect{{0, 1, false, 0.58, true}}}},
        {"back to page 0 with five items: next off 0.58", "fixsixth",
         {Pick{{1, 2, 3, 4, 6, 5}}, Next{}, UseUp5{}, Expect{{1, 0.58, true, 1, false}}, Prev{},
          Expect{{0, 0.58, true, 0.58, true}}}},
    };
    for (const Case& c : cases) run(c);
}

// Here next_hit and prev_hit do the blocking: a hidden one means its arrow can be used.
TEST(Paging, Level3PagesWithItsOwnBlockers) {
    Harness h("fixlev3");
    h.wait(1);
    auto& level = h.level();
    for (int n : {2, 3, 4, 5, 6, 7}) play::pick_up(h, n);
    EXPECT_FALSE(level.child("next_hit").visible);
    play::next_page(h);
    EXPECT_EQ(level.scount1, 1);
    EXPECT_FALSE(level.child("prev_hit").visible);
    // Item 7 is the sixth one picked, so it is in slot 6 and stands at the first place once page 1
    // is shown.
    EXPECT_EQ(level.item(7).x, level.xpos[1]);
    play::prev_page(h);
    EXPECT_EQ(level.scount1, 0);
    EXPECT_TRUE(level.child("prev_hit").visible);
}

// Eight items make page 1 reachable with free places left on it, so the following pick-ups land
// first on the page shown and then beyond it.
TEST(Paging, AnAdditionOnPageOneIsDrawnAtOnceOnlyWhenItsSlotIsShown) {
    Harness h("fixsixth");
    auto& level = h.level();
    for (int n : range(1, 8)) play::pick_up(h, n);
    play::next_page(h);
    play::pick_up(h, 9);  // slot 9: fourth place of page 1
    EXPECT_EQ(level.item(9).x, level.xpos[4]);
    EXPECT_EQ(level.item(9).y, level.ypos[4]);
    for (int n : {10, 11, 12}) play::pick_up(h, n);  // slot 12: page 2
    // With page 1 shown, slot 12 stands five places further up, at 12 - 5 = 7. It takes that
    // column but stays below the visible height of 720.
    EXPECT_EQ(level.item(12).x, level.xpos[7]);
    EXPECT_GT(level.item(12).stage_y(), 720);
}

// The handlers are called directly because a blocker would take the taps, and the inventory stays
// empty, so only the page limits can stop the movement.
TEST(Paging, NextOnTheLastPageChangesNothing) {
    for (const char* name : {"fixwatch", "fixsixth", "fixlev3"}) {
        SCOPED_TRACE(name);
        Harness h(name);
        h.wait(20);
        auto& level = h.level();
        rt::Event e;
        const int last = level.settings().last_page;
        // Two calls more than there are pages to turn, so the limit is met within the loop as well
        // as by the single call below.
        for (int i = 0; i < last + 2; ++i) level.movenext_inv(e);
        EXPECT_EQ(level.scount1, last);
        std::vector<double> before;
        for (int s = 1; s <= 30; ++s) before.push_back(level.slot_marker(s).y);
        level.movenext_inv(e);
        // The vector starts with slot 1, hence the index s - 1.
        for (int s = 1; s <= 30; ++s) EXPECT_EQ(level.slot_marker(s).y, before[static_cast<std::size_t>(s - 1)]);
        // From page 0 nothing moves back, however the press got through.
        for (int i = 0; i < last + 2; ++i) level.moveprev_inv(e);
        EXPECT_EQ(level.scount1, 0);
        // After the way there and back the markers must be exactly at their starting places; a
        // surplus call that moved them without changing scount1 would show up here.
        EXPECT_EQ(level.slot_marker(1).x, level.xpos[1]);
        EXPECT_EQ(level.slot_marker(30).y, level.ypos[30]);
    }
}

}  // namespace
