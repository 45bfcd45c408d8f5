// Level 4's scenes: hub links, zoom buttons, Back targets and the look that
// entry scripts rebuild from the progress flags.
#include "tests/level4/level4_fixture.h"

namespace level4_test {
namespace {

using Scenes = Level4Test;

TEST_F(Scenes, EveryHubLinkLeadsToItsSceneAndBackReturnsToTheHub) {
    // Index 0 is a filler that the loop never reads, so that targets[n] belongs to hit n; hit3,
    // for example, must lead to zoom6.
    const char* targets[] = {"",       "zoom1",  "zoom3",  "zoom6",  "zoom8",  "zoom10", "zoom12", "zoom15",
                             "zoom19", "zoom20", "zoom25", "zoom26", "zoom31", "zoom33", "zoom24"};
    // Each round ends on bg1 again, which the next round's tap on a hub link needs.
    for (int n = 1; n <= 14; ++n) {
        SCOPED_TRACE("hit" + std::to_string(n));
        play("tap level.hit" + std::to_string(n) + "\nexpect scene " + targets[n] +
             "\nexpect level.back_btn visible true\ntap level.back_btn\nexpect scene bg1\n");
    }
    // Fourteen trips out and back must leave backarray empty; a Back that failed to take off its
    // entry would show here even if the scenes were right.
    EXPECT_EQ(level().backarray.size(), 0u);
}

TEST_F(Scenes, CloseUpsBehindZoomButtonsGoBackToTheSceneThatHoldsTheButton) {
    struct Row {
        // The n of level.hit n, which opens the parent scene from the hub.
        int hub_link;
        const char* parent;
        // The n of level.zss n, the button inside the parent scene.
        int button;
        const char* close_up;
    };
    const Row rows[] = {
        {2, "zoom3", 1, "zoom2"},   {4, "zoom8", 2, "zoom9"},   {6, "zoom12", 3, "zoom11"},
        {7, "zoom15", 4, "zoom14"}, {8, "zoom19", 5, "zoom18"}, {12, "zoom31", 6, "zoom30"},
        {13, "zoom33", 7, "zoom32"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.close_up);
        // The first row plays hit2, then zss1, and expects zoom2; one Back must give zoom3 and a
        // second one bg1. Going straight from the close-up to the hub would fail at the parent.
        play("tap level.hit" + std::to_string(r.hub_link) + "\ntap level.zss" + std::to_string(r.button) +
             "\nexpect scene " + r.close_up + "\ntap level.back_btn\nexpect scene " + r.parent +
             "\ntap level.back_btn\nexpect scene bg1\n");
    }
}

TEST_F(Scenes, ZoomButtonsActOnClickNotOnPress) {
    // A tap would hide which half of the click acts, so press and release are played apart: the
    // scene must still be zoom3 after down and change to zoom2 on up.
    play(R"(
tap level.hit2
down level.zss1
expect scene zoom3
up level.zss1
expect scene zoom2
)");
}

TEST_F(Scenes, ASolvedLetterLockHidesItsButtonAndOpensTheCupboardEverywhere) {
    // The flag is set by hand before any scene is entered, so what follows comes from entering the
    // scenes and not from solving the lock. The same cup2 is checked in zoom3, on the hub and in
    // zoom1.
    level().open[24] = true;
    play(R"(
tap level.hit2
expect level.zss1 visible false
expect level.cup2 frame 2
tap level.back_btn
expect level.cup2 frame 2
tap level.hit1
expect level.cup2 frame 2
)");
}

TEST_F(Scenes, TheSackStaysReachableAfterItIsCutAndShowsItsFirstFrameAgain) {
    // Unlike the letter lock, this flag must not hide the button: zss2 still leads to zoom9. The
    // bag stands at frame 6 in zoom8 but at frame 1 in the close-up.
    level().use[2] = true;
    play(R"(
tap level.hit4
expect level.zss2 visible true
expect level.bag frame 6
tap level.zss2
expect scene zoom9
expect level.bag frame 1
)");
}

TEST_F(Scenes, TheFrontDoorOpensOnlyOnceItsLockIsOpen) {
    play(R"(
tap level.hit13
expect level.zss7 visible true
expect level.fdoor frame 1
tap level.back_btn
expect level.fdoor frame 1
)");
    // Set while the hub is showing; the new look is expected after the next entry to zoom33, and
    // again on the hub after Back.
    level().open[29] = true;
    play(R"(
tap level.hit13
expect level.back_btn visible true
expect level.zss7 visible false
expect level.fdoor frame 6
tap level.back_btn
expect level.fdoor frame 6
)");
}

// What the hub shows once everything is done, object by object.
TEST_F(Scenes, TheHubRebuildsItsViewsFromTheFlags) {
    level4::level4& l = level();
    l.th[4] = l.th[11] = l.th[10] = true;
    for (int n : {1, 2, 24, 25, 26, 27, 29}) l.open[n] = true;
    for (int n = 1; n <= 20; ++n) l.use[n] = true;
    // Setting flags does not redraw the hub by itself. The trip to zoom1 and back makes the hub's
    // entry run with them.
    play("tap level.hit1\ntap level.back_btn\n");
    // A dotted path names a nested clip, cup.cu2 being cu2 inside cup, hence the lookup through
    // descendant below.
    const std::pair<const char*, int> frames[] = {
        {"box", 3},      {"box1", 2},     {"cup.cu2", 2},  {"cup2", 2},     {"cup.cu3", 2},
        {"cup3.cu1", 2}, {"cup3.cu2", 2}, {"can", 4},      {"bag", 6},      {"cup.cu1", 4},
        {"bag2", 7},     {"fdoor", 6},    {"glass1", 8},   {"glass5", 8},   {"stand1", 6},
        {"stand5", 6},
    };
    for (auto [path, frame] : frames) EXPECT_EQ(l.descendant(path).current_frame(), frame) << path;
    EXPECT_FALSE(l.child("thing4").visible);
    EXPECT_FALSE(l.child("thing11").visible);
}

TEST_F(Scenes, AGlassWaitsForItsStandOnTheHub) {
    level4::level4& l = level();
    l.use[6] = true;   // glass 1 filled, stand 1 untouched
    l.use[10] = true;  // stand 2 has its candle, unlit
    play("tap level.hit1\ntap level.back_btn\n");
    // Glass 1 stops at frame 7 while its stand is untouched; with every use flag set, the test
    // above finds it at 8.
    EXPECT_EQ(l.child("glass1").current_frame(), 7);
    EXPECT_EQ(l.child("stand1").current_frame(), 1);
    EXPECT_EQ(l.child("glass2").current_frame(), 1);
    EXPECT_EQ(l.child("stand2").current_frame(), 2);
}

TEST_F(Scenes, EveryHubEntryRunsTheStartRoutineButOnlyTheFirstStartsTheClock) {
    play("tap level.hit3\n");
    level().show_blocker(true);  // as an animation left it
    // Entering bg1 must clear the blocker left on above, which the next line sees as a hidden
    // panel_stop_mc.
    enter("bg1");
    play("wait 20\nexpect level.panel_stop_mc visible false\n");
    // A cast to a reference throws std::bad_cast if the root is not the shell, so the test cannot
    // go on with a wrong object.
    auto& shell = dynamic_cast<shell::Mainclass&>(game->root());
    // Read after the hub has been entered again; the same id after one more entry means that no
    // second clock was started.
    const int clock = shell.tId(4);
    play("tap level.hit3\ntap level.back_btn\nwait 20\n");
    EXPECT_EQ(shell.tId(4), clock);
}

}  // namespace
}  // namespace level4_test
