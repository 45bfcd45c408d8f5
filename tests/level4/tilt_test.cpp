// The tilt rule: sideways readings beyond 0.3 g step the content of the open
// tilt panel (snow globe, marble maze, ornament tin) one frame on.
#include "tests/level4/level4_fixture.h"

namespace level4_test {
namespace {

using Tilt = Level4Test;

TEST_F(Tilt, OnlyReadingsBeyondAThirdOfGCount) {
    // The cap steps only while its own panel is open, so panel 3 is opened before the readings.
    hold({3});
    play("tap level.storagedevice.stobj3\nwait 600\n");
    // The limit itself does not count, and the sign does not matter: -0.31 steps forward just as
    // 0.31 does. Three readings move the cap, from frame 1 to 4, which stays short of its end
    // frame 5, where a further step would be swallowed.
    const std::pair<double, bool> readings[] = {
        {0.3, false}, {-0.3, false}, {0.0, false}, {0.29, false}, {0.31, true}, {-0.31, true}, {1.2, true},
    };
    rt::Clip& cap = at("level.panel3_mc.cap");
    for (auto [x, moves] : readings) {
        SCOPED_TRACE(x);
        const int before = cap.current_frame();
        game->runtime().accelerometer(x, 0.5, -0.9);
        // The reading is stored even when it is too small to move anything.
        EXPECT_EQ(level().aX, x);
        EXPECT_EQ(cap.current_frame(), before + (moves ? 1 : 0));
    }
}

TEST_F(Tilt, EachTiltPanelStepsToItsEndFrameWhichOffersThePickUp) {
    struct Row {
        int item, panel;
        const char* content;
        const char* first_button;  // brings the content to its first tilting frame, or ""
        int end_frame;
        // The index in open that must turn true when the content reaches end_frame.
        int done_flag;
        const char* pickup;
    };
    const Row rows[] = {
        {2, 2, "pumb", "", 5, 4, "thing8"},
        {3, 3, "cap", "", 5, 6, "thing15"},
        {5, 5, "sh", "zs8", 6, 10, "thing9"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.content);
        hold({r.item});
        const std::string content = "level.panel" + std::to_string(r.panel) + "_mc." + r.content;
        play("tap level.storagedevice.stobj" + std::to_string(r.item) + "\nwait 600\n");
        if (*r.first_button) play("tap " + content + "." + r.first_button + "\n");
        // Read after the first button. The tin starts at 2 and the other two at 1, so each row
        // takes four tilts to its end.
        const int start = at(content).current_frame();
        for (int f = start; f < r.end_frame; ++f) {
            // Checked before each step, so a flag set one frame early fails here.
            EXPECT_FALSE(level().open[r.done_flag]);
            play("tilt -0.5\nexpect " + content + " frame " + std::to_string(f + 1) + "\n");
        }
        EXPECT_TRUE(level().open[r.done_flag]);
        // One more tilt at the end frame must change nothing. Then the thing is picked up and the
        // panel closed, so that the next row can open its own.
        play("tilt 0.9\nexpect " + content + " frame " + std::to_string(r.end_frame) + "\ntap " + content + "." +
             r.pickup + "\ntap level.panel" + std::to_string(r.panel) + "_mc.close" + std::to_string(r.panel) +
             "_mc\nwait 600\n");
        // The number follows the five letters of "thing", so thing8 gives 8. The opened item must
        // be gone from the bar, as only the new one is expected.
        EXPECT_EQ(bar(), std::vector<int>{engine::Level::number_after(r.pickup, 5)});
        // The next row again expects a bar with a single item.
        level().remove_item(bar().front());
    }
}

TEST_F(Tilt, TheOrnamentTinMovesOnlyOnceItsLidIsOpen) {
    hold({5});
    // The first tilt leaves the tin at frame 1. zs8 brings it to 2, so the second tilt ends at 3.
    play(R"(
tap level.storagedevice.stobj5
wait 600
tilt 0.8
expect level.panel5_mc.sh frame 1
tap level.panel5_mc.sh.zs8
tilt 0.8
expect level.panel5_mc.sh frame 3
)");
}

TEST_F(Tilt, ClosedPanelsAndOtherPanelsIgnoreTheTilt) {
    hold({2, 1});
    // Four states in turn: no panel open, panel 1 open, panel 2 open, panel 2 closed again. Only
    // the third may step pumb, from frame 1 to 2.
    play(R"(
tilt 0.9
expect level.panel2_mc.pumb frame 1
expect level.panel3_mc.cap frame 1
tap level.storagedevice.stobj1
wait 600
tilt 0.9
expect level.panel2_mc.pumb frame 1
tap level.panel1_mc.close1_mc
wait 600
tap level.storagedevice.stobj2
wait 600
tilt 0.9
expect level.panel2_mc.pumb frame 2
tap level.panel2_mc.close2_mc
wait 600
tilt 0.9
expect level.panel2_mc.pumb frame 2
)");
    // ll[1] goes with panel 2: false once it is closed, true when it is open again.
    EXPECT_FALSE(level().ll[1]);
    // The content keeps its frame between openings.
    play("tap level.storagedevice.stobj2\nwait 600\nexpect level.panel2_mc.pumb frame 2\n");
    EXPECT_TRUE(level().ll[1]);
}

TEST_F(Tilt, TheButtonJumpsToTheEndAndTheTiltStopsThere) {
    hold({3});
    play(R"(
tap level.storagedevice.stobj3
wait 600
tilt 0.9
tilt 0.9
expect level.panel3_mc.cap frame 3
)");
    // The snow globe's button ends its stepping at once; a tilt then changes nothing.
    hold({2});
    // Panel 3 is still open from the first half and has to be closed before panel 2 is used.
    play(R"(
tap level.panel3_mc.close3_mc
wait 600
tap level.storagedevice.stobj2
wait 600
tap level.panel2_mc.pumb.zs4
expect level.panel2_mc.pumb frame 5
tilt 0.9
expect level.panel2_mc.pumb frame 5
)");
    // The button must set the same flag as stepping to frame 5 by tilts does.
    EXPECT_TRUE(level().open[4]);
}

}  // namespace
}  // namespace level4_test
