#pragma once

#include <utility>

#include <SDL.h>

#include "runtime/runtime.h"
#include "runtime/sdl/pointer_router.h"

namespace rt::sdl {

// Sideways readings the arrow keys give where no accelerometer exists.
inline constexpr double arrow_key_tilt = 0.5;

// Turns the window's SDL events into the runtime's input: mouse and touch
// presses (window coordinates mapped onto the stretched stage), the Back key,
// activation, the accelerometer, and the hand cursor.
class WindowInput {
public:
    WindowInput(Runtime& runtime, PointerRouter& router, SDL_Window* window);
    ~WindowInput();
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    void handle(const SDL_Event& event);
    // Shows the hand over clips with the button look; the clip under a
    // pointer that stands still can change, so this runs every frame.
    void update_cursor();
    bool quit_requested() const { return quit_; }
    // True once after the window was uncovered, resized or restored: what it
    // showed is gone and must be drawn again even if the game stood still.
    bool take_redraw() { return std::exchange(redraw_, false); }
    bool has_sensor() const { return sensor_ != nullptr; }

private:
    void to_stage(double window_x, double window_y, double& x, double& y) const;
    void set_active(bool active);
    void on_window(const SDL_WindowEvent& e);
    void on_key(const SDL_KeyboardEvent& e);

    Runtime& runtime_;
    PointerRouter& router_;
    SDL_Window* window_;
    SDL_Sensor* sensor_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    bool hand_shown_ = false;
    bool active_ = true;  // the game starts in the foreground
    bool quit_ = false;
    bool redraw_ = true;
    bool mouse_down_ = false;
    SDL_FingerID finger_ = 0;
    bool finger_down_ = false;
};

}  // namespace rt::sdl
