/*
 * Checks how level 1's scenes connect and what they keep: Back, the hub's links and the zoom
 * buttons lead where the tables say, and clips such as the box and the flower show the same state
 * in the hub and in their close-up. State is made by taps or set directly in the level's flags,
 * then read after leaving and re-entering a scene. The last test follows the exit door out of the
 * level to the score screen.
 */
#include <string>
#include <utility>
#include <vector>

#include "shell/mainclass.h"
#include "tests/level1/level1_fixture.h"

namespace level1_test {
namespace {

// The parent belongs to the scene shown: a puzzle close-up such as zoom13 goes back to zoom14, the
// scene of the object it opens, and most others go to the hub, bg1.
TEST_F(Level1Test, BackFromEveryCloseUpLeadsToItsParent) {
    start_level();
    const std::vector<std::pair<std::string, std::string>> parents = {
        {"zoom1", "zoom2"},  {"zoom2", "bg1"},   {"zoom3", "bg1"},   {"zoom4", "zoom3"},  {"zoom5", "bg1"},
        {"zoom6", "bg1"},    {"zoom9", "bg1"},   {"zoom10", "bg1"},  {"zoom11", "bg1"},   {"zoom13", "zoom14"},
        {"zoom14", "bg1"},   {"zoom20", "bg1"},  {"zoom22", "bg1"},  {"zoom24", "zoom25"}, {"zoom25", "bg1"},
        {"zoom26", "bg1"},   {"zoom28", "bg1"},  {"zoom29", "bg1"},  {"zoom31", "zoom32"}, {"zoom32", "bg1"},
        {"zoom27", "zoom28"}, {"zoom33", "bg1"}, {"zoom34", "zoom22"}, {"zoom35", "zoom6"},
    };
    for (const auto& [scene_label, parent] : parents) {
        enter(scene_label);
        // Stops the test if the scene wasn't reached, since the result of Back would then say
        // nothing about this pair.
        ASSERT_EQ(scene(), scene_label);
        play("expect level.back_btn visible true\ntap level.back_btn");
        EXPECT_EQ(scene(), parent) << "Back from " << scene_label;
    }
}

TEST_F(Level1Test, HubLinkNLeadsToItsScene) {
    start_level();
    // Entry n - 1 is the target of hit n. Scene numbers don't follow link numbers: hit3 leads to
    // zoom5.
    const char* scenes[] = {"zoom2",  "zoom3",  "zoom5",  "zoom6",  "zoom9",  "zoom10", "zoom11", "zoom14",
                            "zoom20", "zoom22", "zoom25", "zoom26", "zoom28", "zoom29", "zoom32", "zoom33"};
    for (int n = 1; n <= 16; ++n) {
        play("tap level.hit" + std::to_string(n));
        EXPECT_EQ(scene(), scenes[n - 1]) << "hit" << n;
        // The links are pressed in the hub, so each round has to end there.
        play("tap level.back_btn\nexpect scene bg1\nexpect level.back_btn visible false");
    }
}

TEST_F(Level1Test, ZoomButtonsLeadOnClickOnly) {
    start_level();
    const std::vector<std::vector<std::string>> buttons = {
        {"zoom2", "zss1", "zoom1"},   {"zoom3", "zss2", "zoom4"},   {"zoom14", "zss3", "zoom13"},
        {"zoom25", "zss4", "zoom24"}, {"zoom28", "zss5", "zoom27"}, {"zoom32", "zss6", "zoom31"},
    };
    for (const auto& b : buttons) {
        enter(b[0]);
        // A press alone must leave the scene as it is; the release on the same button completes
        // the click and moves on.
        play("down level." + b[1]);
        EXPECT_EQ(scene(), b[0]) << b[1] << " pressed only";
        play("up level." + b[1]);
        EXPECT_EQ(scene(), b[2]) << b[1] << " clicked";
    }
}

// Each of zs1 to zs6 moves the box on by one frame and sets one flag, zs1 open[5] up to zs6
// open[10]. Four presses from frame 1 give frame 5, six give frame 7, where item 12 can be taken.
TEST_F(Level1Test, BoxOpenedFourStepsShowsItsFifthFrameWhereverItStands) {
    start_level();
    play(R"(tap level.hit6
tap level.box.zs1
tap level.box.zs2
tap level.box.zs3
tap level.box.zs4
expect level.box frame 5
tap level.back_btn
expect level.box frame 5
tap level.hit6
expect level.box frame 5
tap level.box.zs5
tap level.box.zs6
tap level.box.thing12
expect level.stobj12 visible true
tap level.back_btn
expect level.box frame 7
expect level.box.thing12 visible false)");
    for (int n = 5; n <= 10; ++n) EXPECT_TRUE(level().open[n]) << "open" << n;
}

TEST_F(Level1Test, WindowSillArmsTheFlowersOnlyWhileTheyStand) {
    start_level();
    play("tap level.hit3\ntap level.flower.thing11\nexpect level.flower frame 2\ntap level.back_btn\n"
         "expect level.flower frame 2\ntap level.hit3\nexpect level.flower frame 2");
    // Frame 2 holds the target, not the pick-up: nothing of the flower gives an item again.
    EXPECT_EQ(level().find_child("flower")->find_child("thing11"), nullptr);
    // Set directly, so the scene is left and entered again for its entry to show the flower on
    // frame 13.
    level().use[12] = true;
    play("tap level.back_btn\ntap level.hit3\nexpect level.flower frame 13\nexpect level.flower.thing24 visible true");
}

TEST_F(Level1Test, ExitDoorEndsTheLevelWithTheOptionsButtonHidden) {
    start_level();
    shell::Mainclass& shell = shell::main();
    rt::ClipPtr options = shell.child("options").self();
    // These pointers are taken while the level is still on screen, because the checks at the end
    // run after the shell has moved to the escape page.
    rt::ClipPtr level_clip = level().self();
    auto& lv = level();
    give(1);
    lv.open[20] = true;  // the cookbook's last page was read
    wait(3000);          // some seconds on the level clock
    // The wheels take 2, 5, 4, 2 and 1 presses. Wheel 5 needs just one because the page was read,
    // and that last press starts the 300 ms to the end of the level.
    play(R"(tap level.hit15
tap level.zss6
wait 150
tap level.sol7.s1
tap level.sol7.s1
tap level.sol7.s2
tap level.sol7.s2
tap level.sol7.s2
tap level.sol7.s2
tap level.sol7.s2
tap level.sol7.s3
tap level.sol7.s3
tap level.sol7.s3
tap level.sol7.s3
tap level.sol7.s4
tap level.sol7.s4
tap level.sol7.s5
wait 299
expect screen addlevel
wait 1
expect screen escapepage)");
    EXPECT_FALSE(options->visible);
    // The level itself has gone back from the lock, zoom31, to the door's scene with the door
    // open.
    EXPECT_EQ(lv.current_label(), "zoom32");
    EXPECT_EQ(lv.descendant("fdoor.fd").current_frame(), 2);
    EXPECT_FALSE(lv.child("back_btn").visible);
    EXPECT_FALSE(lv.child("zss6").visible);
    EXPECT_TRUE(lv.open[35]);
    EXPECT_FALSE(holds(1));  // freefun3 took the cookbook
    EXPECT_FALSE(shell.level_clock_running(1));
    const int seconds = shell.timeCount(1);
    // The score divides by the seconds, so zero must stop the test here.
    ASSERT_GT(seconds, 0);
    // The division is done in floating point and cut to an integer last: 3 seconds would give
    // 1666666, while whole-number division would give 1666600.
    EXPECT_EQ(shell.gameScore(1), static_cast<int>(50000.0 / seconds * 100));
    play("expect shell.levelscore_txt text " + std::to_string(shell.gameScore(1)));
}

}  // namespace
}  // namespace level1_test
