#pragma once

#include <string>

#include "app/game.h"

namespace app {

struct WindowModeOptions {
    bool fullscreen = false;
    std::string frame_log;  // a line per frame shown, see rt::sdl::WindowOptions; empty: none
};

// Runs the game in a desktop window with the real services; returns the exit
// status. Without a display it says so, points at the headless script
// player and returns 1.
int run_window_mode(const GameOptions& options, const WindowModeOptions& window_mode);

}  // namespace app
