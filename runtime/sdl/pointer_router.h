#pragma once

#include "runtime/runtime.h"
#include "runtime/sdl/desktop_session.h"

namespace rt::sdl {

// Sends presses and releases (stage coordinates) to the overlays first and
// to the runtime's hit testing otherwise. A release goes where its press
// went, so a tap that starts on an advert never clicks the stage.
class PointerRouter {
public:
    PointerRouter(Runtime& runtime, DesktopSession* session) : runtime_(runtime), session_(session) {}

    void down(double x, double y);
    void up(double x, double y);
    // Whether the point is over something that acts on a tap: an overlay's
    // button, or a clip showing the button look (or inside one).
    bool hand_cursor(double x, double y);

private:
    Runtime& runtime_;
    DesktopSession* session_;
    bool overlay_pressed_ = false;
};

}  // namespace rt::sdl
