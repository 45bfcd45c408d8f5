// The tilt rule: while the snow globe, the marble maze or the ornament tin is
// examined, every sideways tilt of the device moves its content one frame on.
#include "levels/level4/level4.h"

namespace level4 {

namespace {

// A reading counts as a tilt beyond this many g either way (the bound itself does not).
constexpr double tilt_threshold = 0.3;

// One tilt panel: its open flag (ll), its content, the frames from which a
// tilt moves the content on, and the flag that ends the stepping.
struct TiltPanel {
    int tilt_flag;
    const char* content;
    int from_frame, last_moving_frame;
    int done_flag;  // open flag set by the content's end frame or its button
};

constexpr TiltPanel tilt_panels[] = {
    {1, "panel2_mc.pumb", 1, 4, 4},
    {2, "panel3_mc.cap", 1, 4, 6},
    {3, "panel5_mc.sh", 2, 5, 10},
};

}  // namespace

// The runtime hands every reading to each clip on the stage that listens for
// it; listening on the level itself ties the rule to the level's life.
void level4::listen_to_tilt() {
    add_listener(rt::events::accelerometer, this, "updateHandler", [this](rt::Event& e) { updateHandler(e); });
}

void level4::updateHandler(rt::Event& e) {
    aX = e.accel_x;  // the other two axes serve nothing
    if (aX >= -tilt_threshold && aX <= tilt_threshold) return;
    for (const TiltPanel& p : tilt_panels) {
        if (!ll[p.tilt_flag] || open[p.done_flag]) continue;
        rt::Clip& content = descendant(p.content);
        const int f = content.current_frame();
        if (f >= p.from_frame && f <= p.last_moving_frame) content.goto_and_stop(f + 1);
    }
}

}  // namespace level4
