/*
 * Checks the level select screen: where its strip of level buttons opens, how the two arrows move
 * it, and which buttons can be tapped. The strip's x is worked out from lev when the screen opens,
 * so the tests set lev first. After that the arrows shift it from stop to stop, one move at a
 * time. A live button stores its number in lev and leads to the game screen, while a locked one
 * does nothing.
 */
#include "shell_fixture.h"

using shell_test::ShellGame;

namespace {

rt::Clip& strip(ShellGame& g) { return g.at("shell.coml.comlevel"); }

// lev on opening, the strip's x that follows from it, and which arrows are then visible.
struct PageCase {
    int lev;
    double x;
    bool next_shown, prev_shown;
};

TEST(LevelSelectStrip, OpensOnThePageOfLev) {
    // The stops are 60, -1000 and on down to -6000, so the first step is 1060 wide and the others
    // 1000. The arrows run against their names: prevlevel moves the strip left, towards higher
    // levels, so nextlevel is the one hidden at the first stop and prevlevel at the last.
    const PageCase cases[] = {
        {1, 60, false, true},     {2, 60, false, true},     {3, -1000, true, true}, {4, -1000, true, true},
        {5, -2000, true, true},   {6, -2000, true, true},   {7, -3000, true, true}, {8, -3000, true, true},
        {9, -4000, true, true},   {12, -4000, true, true},  {13, -5000, true, true}, {16, -5000, true, true},
        {17, -6000, true, false}, {18, -6000, true, false},
    };
    for (const PageCase& c : cases) {
        ShellGame g;
        g.to_title();
        g.shell().lev = c.lev;
        g.to_level_select();
        EXPECT_EQ(strip(g).x, c.x) << "lev " << c.lev;
        EXPECT_DOUBLE_EQ(strip(g).y, -24.9) << "lev " << c.lev;
        EXPECT_EQ(g.at("shell.nextlevel").visible, c.next_shown) << "lev " << c.lev;
        EXPECT_EQ(g.at("shell.prevlevel").visible, c.prev_shown) << "lev " << c.lev;
    }
}

TEST(LevelSelectStrip, LevOutsideTheTableLeavesStripAndArrowsAsPlaced) {
    ShellGame g;
    g.to_title();
    // 18 is the last lev in the table. At x 60 an opening for lev 1 would hide nextlevel; here
    // both arrows stay visible, which shows that nothing was set.
    g.shell().lev = 19;
    g.to_level_select();
    EXPECT_EQ(strip(g).x, 60);
    EXPECT_TRUE(g.at("shell.nextlevel").visible);
    EXPECT_TRUE(g.at("shell.prevlevel").visible);
}

// One arrow press: how to reach the stop it starts from, the stop it must end on, and the arrows
// visible afterwards.
struct MoveCase {
    int lev;             // opens the strip on its page
    int presses_before;  // prevlevel presses to reach the start stop
    const char* arrow;
    double from, to;
    bool next_shown, prev_shown;
};

// Both arrow tables, row by row: the arrows change at the tap, the strip
// ends exactly on the stop after 1 s, and a second tap during the move does
// nothing.
TEST(LevelSelectStrip, ArrowsMoveBetweenStopsAndIgnoreTapsDuringTheMove) {
    // Only the last row needs a press beforehand: lev 13 opens at -5000, and one prevlevel brings
    // the strip to -6000.
    const MoveCase cases[] = {
        {1, 0, "prevlevel", 60, -1000, true, true},     {3, 0, "prevlevel", -1000, -2000, true, true},
        {5, 0, "prevlevel", -2000, -3000, true, true},  {7, 0, "prevlevel", -3000, -4000, true, true},
        {9, 0, "prevlevel", -4000, -5000, true, true},  {13, 0, "prevlevel", -5000, -6000, true, false},
        {3, 0, "nextlevel", -1000, 60, false, true},    {5, 0, "nextlevel", -2000, -1000, true, true},
        {7, 0, "nextlevel", -3000, -2000, true, true},  {9, 0, "nextlevel", -4000, -3000, true, true},
        {13, 0, "nextlevel", -5000, -4000, true, true}, {13, 1, "nextlevel", -6000, -5000, true, true},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(std::string(c.arrow) + " from " + std::to_string(c.from));
        ShellGame g;
        g.to_title();
        g.shell().lev = c.lev;
        g.to_level_select();
        for (int i = 0; i < c.presses_before; ++i) {
            g.tap("shell.prevlevel");
            // Longer than a move, since a tap during one is ignored.
            g.wait(1100);
        }
        ASSERT_EQ(strip(g).x, c.from);

        g.tap(std::string("shell.") + c.arrow);
        EXPECT_EQ(g.at("shell.nextlevel").visible, c.next_shown);
        EXPECT_EQ(g.at("shell.prevlevel").visible, c.prev_shown);
        g.wait(500);
        // Strictly between the stops, which proves that the strip slides and that the taps below
        // really fall within the move.
        double mid = strip(g).x;
        EXPECT_NE(mid, c.from);
        EXPECT_NE(mid, c.to);
        // Both directions are tried. The visibility test is there because one of the arrows is
        // hidden at an end stop.
        for (const char* other : {"shell.nextlevel", "shell.prevlevel"})
            if (g.at(other).visible) g.tap(other);  // during the move: no effect
        EXPECT_EQ(g.at("shell.nextlevel").visible, c.next_shown);
        EXPECT_EQ(g.at("shell.prevlevel").visible, c.prev_shown);
        g.wait(534);  // the move's last step comes on the first display frame after 1 s
        EXPECT_EQ(strip(g).x, c.to);
        // Time enough for a second whole move, had one of those taps been stored up for later.
        g.wait(1000);
        EXPECT_EQ(strip(g).x, c.to) << "a tap during the move must not move the strip on";
        EXPECT_DOUBLE_EQ(strip(g).y, -24.9);
        EXPECT_EQ(g.at("shell.nextlevel").visible, c.next_shown);
        EXPECT_EQ(g.at("shell.prevlevel").visible, c.prev_shown);
    }
}

TEST(LevelSelectStrip, ATapAfterTheMoveEndsActsAgain) {
    ShellGame g;
    g.to_title();
    g.shell().lev = 1;
    g.to_level_select();
    g.tap("shell.prevlevel");
    // The move is over at this point, so the next tap has to count again.
    g.wait(1034);
    ASSERT_EQ(strip(g).x, -1000);
    g.tap("shell.prevlevel");
    g.wait(1034);
    EXPECT_EQ(strip(g).x, -2000);
}

// Levels 1 to selectCnt are live (open look, a handler); the rest stay locked.
TEST(LevelButtons, OnlyLevelsUpToTheUnlockCountAreLive) {
    // The lowest count, one in the middle, and all sixteen open.
    for (int unlock : {1, 13, 16}) {
        SCOPED_TRACE("selectCnt " + std::to_string(unlock));
        shell_test::TempDir dir;
        // Written before the game is built on this directory, so the count is there when the game
        // reads its store.
        dir.write_store({{"selectCnt", unlock}});
        ShellGame g(dir.path());
        g.to_title();
        g.to_level_select();
        for (int n = 1; n <= 16; ++n) {
            rt::Clip& b = g.at("shell.coml.comlevel.levl" + std::to_string(n));
            // Frame 1 is the locked look and frame 2 the open one. The listener is checked as
            // well, since a button could look open and still do nothing.
            EXPECT_EQ(b.current_frame(), n <= unlock ? 2 : 1) << "levl" << n;
            EXPECT_EQ(b.has_listener(rt::events::mouse_down), n <= unlock) << "levl" << n;
        }
        // With 16 unlocked there is no locked level left to tap.
        if (unlock < 16) {
            // Brings the button into view, so that the lock and not its position explains why the
            // tap has no effect.
            g.show_level_button(unlock + 1);
            g.tap("shell.coml.comlevel.levl" + std::to_string(unlock + 1));
            EXPECT_EQ(g.screen(), "levelpage") << "a locked level must not start";
        }
    }
}

TEST(LevelButtons, ALevelButtonSetsLevAndLeadsToTheGameScreen) {
    ShellGame g;
    g.to_title();
    g.to_level_select();
    g.show_level_button(12);
    g.tap("shell.coml.comlevel.levl12");
    EXPECT_EQ(g.shell().lev, 12);
    EXPECT_EQ(g.screen(), "addlevel");
}

// lev is still 1 after the return, so the strip opens at 60, the stop shared by levels 1 and 2.
// That is why levl2 can be tapped without moving the strip.
TEST(LevelButtons, ReturningToLevelSelectWiresEachButtonOnce) {
    ShellGame g;
    g.to_title();
    g.choose_level(1);
    g.open_options();
    g.tap("shell.optionsPanel.levelSelectBtn");
    ASSERT_EQ(g.screen(), "levelpage");
    EXPECT_EQ(g.shell().lev, 1);
    EXPECT_EQ(strip(g).x, 60);
    g.tap("shell.coml.comlevel.levl2");
    EXPECT_EQ(g.shell().lev, 2);
    EXPECT_EQ(g.screen(), "addlevel");
}

}  // namespace
