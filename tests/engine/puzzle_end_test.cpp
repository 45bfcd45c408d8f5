// The mini-puzzle framework and the level-end sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/game.h"
#include "app/register_classes.h"
#include "engine/mini_puzzle.h"
#include "levels/level1/puzzles.h"
#include "tests/engine/play.h"

namespace {

using fixture::Harness;
using fixture::held_items;
using fixture::Level3Room;
using fixture::RuleTableRoom;

// Looks the dial up again on each call, so a test that leaves the scene and returns reads the dial
// now on show.
rt::Clip& dial(Harness& h, int k) { return h.level().descendant("sol3.l" + std::to_string(k)); }

// fixwatch with item 3 held, standing before the dial lock, armed.
void before_the_lock(Harness& h) {
    // Picking up item 3 sets th3, which the lock needs before it can be solved. The 100 ms wait is
    // the arming time; without it the presses would be ignored.
    play::pick_up(h, 3);
    play::go(h, "zoom4");
    h.wait(100);
}

TEST(Puzzle, PressesBeforeItIsArmedDoNothingAndALastStateWrapsToOne) {
    Harness h("fixwatch");
    play::pick_up(h, 3);
    play::go(h, "zoom4");
    h.wait(99);
    // The tap does reach the dial, but at 99 ms the press is not taken. One millisecond more arms
    // the puzzle.
    ASSERT_TRUE(h.tap(dial(h, 1)));
    EXPECT_EQ(dial(h, 1).current_frame(), 1);
    h.wait(1);
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(h.tap(dial(h, 1)));
        frames.push_back(dial(h, 1).current_frame());
    }
    // Four presses from frame 1 give 2, 3, 4 and 1 again. Passing goal frame 2 solves nothing,
    // since the other two dials still stand on 1.
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 1}));
}

TEST(Puzzle, SuccessDisarmsAsksForTheCheckpointAndActsAfterItsDelay) {
    Harness h("fixwatch");
    before_the_lock(h);
    auto& room = h.level_as<RuleTableRoom>();
    for (int k = 1; k <= 3; ++k) ASSERT_TRUE(h.tap(dial(h, k)));
    EXPECT_EQ(h.shell().calls.back(), "interAdFun");
    // The tap still lands on the dial, but had the press counted, the dial would have moved on to
    // frame 3.
    ASSERT_TRUE(h.tap(dial(h, 2)));  // no press is taken in between
    EXPECT_EQ(dial(h, 2).current_frame(), 2);
    EXPECT_FALSE(dial(h, 2).button_mode);
    h.wait(299);
    EXPECT_EQ(room.scene(), "zoom4");
    EXPECT_FALSE(room.open[1]);
    EXPECT_EQ(held_items(room), std::vector<int>{3});
    h.wait(1);
    EXPECT_TRUE(room.open[1]);
    EXPECT_EQ(held_items(room), std::vector<int>{});  // freefun2
    EXPECT_EQ(room.scene(), "zoom3");
    EXPECT_EQ(std::count(h.shell().calls.begin(), h.shell().calls.end(), "interAdFun"), 1);
}

TEST(Puzzle, TheGoalReachedWhileARequiredFlagIsFalseWaitsForALaterPress) {
    Harness h("fixwatch");
    play::go(h, "zoom4");
    h.wait(100);
    auto& room = h.level_as<RuleTableRoom>();
    for (int k = 1; k <= 3; ++k) ASSERT_TRUE(h.tap(dial(h, k)));  // th3 is false
    h.wait(400);
    EXPECT_EQ(room.scene(), "zoom4");
    room.th[3] = true;
    h.wait(400);
    EXPECT_EQ(room.scene(), "zoom4");  // tested again only at a press
    // From goal frame 2, three presses lead to 3, 4 and 1, off the goal although the flag is now
    // set. The fourth returns to 2, so goal and flag hold together at a press for the first time.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(h.tap(dial(h, 1)));
    h.wait(400);
    EXPECT_EQ(room.scene(), "zoom4");
    ASSERT_TRUE(h.tap(dial(h, 1)));  // back on its goal frame
    h.wait(300);
    EXPECT_EQ(room.scene(), "zoom3");
}

TEST(Puzzle, LeavingAndReturningGivesAFreshPuzzle) {
    Harness h("fixwatch");
    before_the_lock(h);
    ASSERT_TRUE(h.tap(dial(h, 1)));
    ASSERT_TRUE(h.tap(dial(h, 2)));
    ASSERT_TRUE(h.tap(h.level().child("back_btn")));
    // Two of the three dials were on their goal and th3 is set, so had the frames been kept, one
    // press on the third would solve the lock.
    play::go(h, "zoom4");
    EXPECT_EQ(dial(h, 1).current_frame(), 1);
    EXPECT_EQ(dial(h, 2).current_frame(), 1);
}

TEST(Puzzle, ASuccessWhoseSceneIsLeftDuringTheDelayStillTakesEffect) {
    Harness h("fixwatch");
    before_the_lock(h);
    auto& room = h.level_as<RuleTableRoom>();
    for (int k = 1; k <= 3; ++k) ASSERT_TRUE(h.tap(dial(h, k)));
    // Back is pressed inside the 300 ms delay. The pending success must not depend on the puzzle
    // still being on show: it takes effect from zoom2 and moves the level to zoom3.
    ASSERT_TRUE(h.tap(room.child("back_btn")));
    EXPECT_EQ(room.scene(), "zoom2");
    h.wait(300);
    EXPECT_TRUE(room.open[1]);
    EXPECT_EQ(room.scene(), "zoom3");
}

TEST(Puzzle, Level3SucceedsAfterOneHundredMilliseconds) {
    Harness h("fixlev3");
    auto& room = h.level_as<Level3Room>();
    play::go(h, "z4");
    h.wait(100);
    rt::Clip& wheel = room.descendant("puzzle4.l1");
    ASSERT_TRUE(h.tap(wheel));  // goal frames, but a31 is false
    h.wait(200);
    EXPECT_EQ(room.scene(), "z4");
    EXPECT_EQ(wheel.current_frame(), 2);
    room.a[31] = true;
    // The wheel stands on goal frame 2, and 27 presses take it through the other 26 states back to
    // 2. Goal and flag first meet at the last press, so the 100 ms delay counts from there.
    for (int i = 0; i < 27; ++i) ASSERT_TRUE(h.tap(wheel));  // 27 states: once round
    EXPECT_EQ(wheel.current_frame(), 2);
    h.wait(99);
    EXPECT_EQ(room.scene(), "z4");
    h.wait(1);
    EXPECT_TRUE(room.a[2]);
    EXPECT_NE(room.scene(), "z4");
}

// Each level's puzzle table and the game's class registry agree: every
// registered class that builds a mini-puzzle builds it with its own row of
// its level's table, and every row of every table has its class.
TEST(Puzzle, EveryRegisteredPuzzleClassHasItsRowAndEveryRowItsClass) {
    // Rows are kept as pointers and read after the loop that fills the map, so the tables have to
    // outlive that loop.
    std::map<std::string, const engine::PuzzleRow*> rows;
    for (const app::BuiltInLevel& l : app::built_in_levels()) {
        const engine::Settings& settings = l.engine_settings();
        for (const engine::PuzzleRow& row : l.puzzle_rows()) {
            EXPECT_EQ(row.level, settings.level) << row.class_name;
            if (settings.use == engine::UseStyle::named_handlers)
                EXPECT_TRUE(row.hook == 0 || row.hook == engine::moveinventory_hook) << row.class_name;
            else
                EXPECT_LE(row.hook, settings.puzzle_hooks) << row.class_name;
            // emplace refuses a second entry of the same name, so names must be unique across all
            // levels, not just within one table.
            EXPECT_TRUE(rows.emplace(row.class_name, &row).second) << "two rows of " << row.class_name;
        }
    }

    app::Game game;
    std::set<std::string> puzzle_classes;
    for (const std::string& name : game.runtime().classes().names()) {
        rt::ClipPtr clip = game.runtime().classes().make(name);
        auto* puzzle = dynamic_cast<engine::MiniPuzzle*>(clip.get());
        if (!puzzle) continue;
        puzzle_classes.insert(name);
        auto row = rows.find(name);
        if (row == rows.end()) {
            ADD_FAILURE() << "the puzzle class " << name << " has no row";
            continue;
        }
        EXPECT_TRUE(puzzle->row() == *row->second) << name << " is built with another row";
    }
    // Checks the other direction: the loop above walks registered classes and would not notice a
    // row that has none.
    for (const auto& [name, row] : rows) EXPECT_TRUE(puzzle_classes.count(name)) << "the row " << name << " has no class";
    EXPECT_THROW(engine::find_puzzle_row(level1::puzzle_rows(), "sol8"), std::out_of_range);
}

// --- level end -------------------------------------------------------------------

struct EndRow {
    const char* level;
    std::vector<std::string> calls;  // after the clock start
};

// Level 3 first opens panel 1 to set a31, then closes it, because an open panel blocks taps on the
// scene. On the other levels solving the lock is the last move: success sets open1 before the
// level enters zoom3, where the door needs that flag to run the end.
void play_to_the_end(Harness& h) {
    if (h.level().settings().level == 3) {
        auto& room = h.level_as<Level3Room>();
        play::pick_up(h, 1);
        play::press_item(h, 1);  // panel 1 sets a31
        ASSERT_TRUE(h.tap(room.panel(1).child("close1")));
        play::go(h, "z4");
        h.wait(100);
        ASSERT_TRUE(h.tap(room.descendant("puzzle4.l1")));
        h.wait(100);
        return;
    }
    before_the_lock(h);
    for (int k = 1; k <= 3; ++k) ASSERT_TRUE(h.tap(dial(h, k)));
    h.wait(300);
}

TEST(LevelEnd, TheSequenceRunsInOrderWithTheSaveOnlyWhereTheLevelHasIt) {
    for (const EndRow& row :
         {EndRow{"fixwatch", {"clock1", "interAdFun", "scoreFunc1", "escapepage", "level_end_save"}},
          EndRow{"fixsixth", {"clock4", "interAdFun", "scoreFunc4", "escapepage", "level_end_save"}},
          EndRow{"fixlev3", {"clock3", "interAdFun", "incFunc", "scoreFunc3", "escapepage", "level_end_save"}}}) {
        SCOPED_TRACE(row.level);
        Harness h(row.level);
        play_to_the_end(h);
        EXPECT_EQ(h.shell().calls, row.calls);
        EXPECT_FALSE(h.shell().options().visible);
        EXPECT_FALSE(h.level().child("back_btn").visible);
        EXPECT_EQ(h.shell().current_label(), "escapepage");
        const int ticks = h.shell().ticks;
        h.wait(5000);
        EXPECT_EQ(h.shell().ticks, ticks);  // the clock stopped
    }
}

TEST(LevelEnd, TheEndClipStopsOnItsFrame) {
    Harness h("fixwatch");
    play_to_the_end(h);
    rt::Clip& door = h.level().child("fd");
    // Both checks are needed, since a clip merely passing through frame 2 would satisfy the first
    // one alone.
    EXPECT_EQ(door.current_frame(), 2);
    EXPECT_FALSE(door.is_playing());
}

}  // namespace
