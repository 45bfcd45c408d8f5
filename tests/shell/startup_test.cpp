/*
 * Checks the state the shell is in right after construction and how it gets from the preloader to
 * the title. Each test builds its own ShellGame, so nothing carries over from one to the next. The
 * timing test moves its game on through waits that add up, so changing one wait shifts the checks
 * after it; the others look at the game without waiting.
 */
#include "shell/preloader_class.h"
#include "shell_fixture.h"

using shell_test::ShellGame;

namespace {

// Display frame n falls at floor(n * 1e6 / 30) us: frame 100 at 3333.333 ms,
// so the title comes 1000 ms later, at 4333.333 ms.
TEST(ShellStartUp, PreloaderCountsOnePerFrameAndTitleFollowsOneSecondAfterTheHundredth) {
    ShellGame g;
    auto& preloader = dynamic_cast<shell::PreloaderClass&>(g.at("shell.preloader_mc"));
    g.wait(3300);  // 99 display frames
    EXPECT_EQ(preloader.loadedval, 99);
    EXPECT_FALSE(preloader.loadingVar);
    // 3300 + 34 = 3334 ms, just past frame 100 at 3333.333 ms.
    g.wait(34);  // frame 100
    EXPECT_EQ(preloader.loadedval, 100);
    EXPECT_EQ(preloader.txtPerct, 100);
    EXPECT_TRUE(preloader.loadingVar);
    EXPECT_FALSE(preloader.has_listener(rt::events::enter_frame));

    // Brings the total to 4333 ms, a third of a millisecond before the title is due; the 1 ms wait
    // below crosses that point.
    g.wait(4333 - 3334);
    EXPECT_EQ(g.shell().current_frame(), 1) << "the title must not come before 100 frames and 1000 ms";
    EXPECT_EQ(preloader.loadedval, 100) << "the per-frame count must not run again";
    g.wait(1);
    EXPECT_EQ(g.screen(), "playPage");
    EXPECT_FALSE(g.shell().is_playing());
    EXPECT_EQ(g.shell().find_child("preloader_mc"), nullptr);
}

TEST(ShellStartUp, ConstructorSetsUpDisplayAndAddressTableAndHidesStopPanel) {
    ShellGame g;
    // Keep-awake may be logged more than once, while full screen and the store opening must each
    // be logged exactly once.
    EXPECT_GE(g.count("app keep_awake on"), 1);
    EXPECT_EQ(g.count("app full_screen exact_fit"), 1);
    EXPECT_EQ(g.count("store open Plovrin"), 1);
    EXPECT_FALSE(g.at("shell.stopPanel").visible);
    EXPECT_EQ(g.shell().current_frame(), 1);
    EXPECT_FALSE(g.shell().is_playing());

    const auto& urls = g.shell().URLArray;
    for (int n = 1; n <= shell::last_local_level; ++n) EXPECT_EQ(urls.at(n), "") << n;
    for (int n = shell::last_local_level + 1; n <= shell::level_count; ++n) {
        const std::string& u = urls.at(n);
        // The closing dot pins the whole number: without it, "level1" would also be found inside
        // "level13".
        std::string tail = "/game/marrowvale/level" + std::to_string(n) + ".";
        EXPECT_NE(u.find(tail), std::string::npos) << u;
        // rfind from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(u.rfind("http://", 0), 0u) << u;
    }
}

TEST(ShellStartUp, FreshDeviceStartsWithThirteenOpenAndNothingCounted) {
    ShellGame g;
    EXPECT_EQ(g.shell().lev, 13);
    EXPECT_EQ(g.shell().selectCnt, 13);
    for (int n = 1; n <= 16; ++n) {
        EXPECT_EQ(g.shell().gameScore(n), 0);
        EXPECT_EQ(g.shell().timeCount(n), 0);
        EXPECT_EQ(g.shell().tId(n), 0);
    }
}

TEST(ShellStartUp, ShellIsFoundOnTheStage) {
    ShellGame g;
    EXPECT_EQ(&shell::main(), &g.shell());
}

TEST(ShellStartUp, EveryScreenHasTheExitDialogWithItsButtons) {
    ShellGame g;
    for (int frame = 1; frame <= 7; ++frame) {
        // Jumps straight to each frame, so no level has to be played to reach the later screens.
        g.shell().goto_and_stop(frame);
        rt::Clip& dialog = g.shell().child("gamesClose_mc");
        EXPECT_NO_THROW(dialog.child("yes_btn")) << frame;
        EXPECT_NO_THROW(dialog.child("no_btn")) << frame;
    }
}

}  // namespace
