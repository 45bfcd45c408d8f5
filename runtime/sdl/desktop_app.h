#pragma once

#include <memory>

#include "runtime/sdl/desktop_session.h"
#include "runtime/services.h"

namespace rt::sdl {

// The processor family this build runs on, as the game asks for it.
const char* build_architecture();

// The app services of the desktop window. Requests go through the session,
// which the window obeys: quitting (and the Back key's default, leaving the
// app) closes the window; keeping awake holds off the screen saver.
class DesktopApp : public AppServices {
public:
    explicit DesktopApp(std::shared_ptr<DesktopSession> session) : session_(std::move(session)) {}

    void keep_awake(bool on) override;
    // The window always shows the whole stage stretched to it (exact fit).
    // Whether the window is full screen is the player's choice at start, so
    // this call leaves the window as it is.
    void full_screen_exact_fit() override {}
    std::string architecture() const override { return build_architecture(); }
    void quit() override { session_->request_quit(); }
    void back_default() override { session_->request_quit(); }

private:
    std::shared_ptr<DesktopSession> session_;
};

// Readings come from the device's accelerometer where SDL finds one, and
// from the arrow keys everywhere else, so the game can always ask for them.
class DesktopAccelerometer : public AccelerometerService {
public:
    bool supported() const override { return true; }
};

}  // namespace rt::sdl
