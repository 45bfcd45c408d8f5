/*
 * Ties a release to the receiver of its press through one flag, which down sets and up clears. The
 * cursor query reads the overlays and the clip tree afresh and leaves that flag alone.
 */
#include "runtime/sdl/pointer_router.h"

namespace rt::sdl {

void PointerRouter::down(double x, double y) {
    Stage& stage = runtime_.stage();
    // The session's answer decides who owns the whole tap; without a session the flag is false and
    // the runtime gets the press.
    overlay_pressed_ = session_ && session_->press(x, y, stage.width(), stage.height());
    if (!overlay_pressed_) runtime_.pointer_down(x, y);
}

void PointerRouter::up(double x, double y) {
    Stage& stage = runtime_.stage();
    if (overlay_pressed_) {
        overlay_pressed_ = false;
        if (session_) session_->release(x, y, stage.width(), stage.height());
        return;
    }
    runtime_.pointer_up(x, y);
}

bool PointerRouter::hand_cursor(double x, double y) {
    Stage& stage = runtime_.stage();
    if (session_) {
        if (session_->over_button(x, y, stage.width(), stage.height())) return true;
        // An overlay that covers the point hides the stage beneath it.
        if (session_->covers(x, y, stage.width(), stage.height())) return false;
    }
    for (Clip* c = runtime_.hit_test(x, y); c; c = c->parent())
        if (c->button_mode) return true;
    return false;
}

}  // namespace rt::sdl
