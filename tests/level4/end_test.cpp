// The way out: the door key in the lock hides Back, the lock's handle plays
// the lock and leads to the open front door, whose handle wins the level.
#include <cmath>

#include "tests/level4/level4_fixture.h"

namespace level4_test {
namespace {

using End = Level4Test;

TEST_F(End, TheDoorKeyTheLocksHandleAndTheDoorsHandleWinTheLevel) {
    hold({16});
    play(R"(
tap level.hit13
tap level.zss7
expect scene zoom32
tap level.storagedevice.stobj16
tap level.fdoor.hitstobj5
expect level.back_btn visible false
expect level.fdoor frame 2
expect level.storagedevice.stobj16 visible false
)");
    // The key is already used up here, but the flag is set only once the handle's animation has
    // led to zoom33.
    EXPECT_FALSE(level().open[29]);
    EXPECT_EQ(bar(), std::vector<int>{});
    // The long wait shows that the lock stays on frame 2 until its handle is pressed.
    play(R"(
wait 5000
expect scene zoom32
expect level.fdoor frame 2
tap level.fdoor.zs111
expect level.fdoor frame 3
expect level.panel_stop_mc visible true
wait 600
expect level.fdoor frame 6
expect scene zoom32
wait 200
expect scene zoom33
expect level.panel_stop_mc visible false
expect level.back_btn visible true
expect level.zss7 visible false
expect level.fdoor frame 6
)");
    EXPECT_TRUE(level().open[29]);
    auto& shell = dynamic_cast<shell::Mainclass&>(game->root());
    // Checked before the last press, so that the stopped clock below can only come from winning.
    ASSERT_TRUE(shell.level_clock_running(4));
    // Press and release are played apart: the level is still on screen while the handle is down,
    // and the release wins.
    play("down level.fdoor.zs112\nexpect screen addlevel\nup level.fdoor.zs112\nexpect screen escapepage\n");
    EXPECT_FALSE(level().child("back_btn").visible);
    EXPECT_EQ(level().child("fdoor").current_frame(), 7);
    EXPECT_FALSE(shell.level_clock_running(4));
    const int seconds = shell.timeCount(4);
    ASSERT_GT(seconds, 0);
    // The division is done in double and cut once at the end: 300 seconds give 16666.67, shown as
    // 16666.
    EXPECT_EQ(shell.child("levelscore_txt").text(), std::to_string(static_cast<int>(std::trunc(50000.0 / seconds * 100))));
}

TEST_F(End, OnlyTheDoorKeyOpensTheLock) {
    hold({15});
    play(R"(
tap level.hit13
tap level.zss7
tap level.storagedevice.stobj15
tap level.fdoor.hitstobj5
expect level.fdoor frame 1
expect level.back_btn visible true
expect level.storagedevice.stobj15 alpha 1
)");
    EXPECT_EQ(bar(), std::vector<int>{15});
    // A refused use clears the selection but keeps the item in its slot.
    EXPECT_EQ(level().dummy, nullptr);
}

}  // namespace
}  // namespace level4_test
