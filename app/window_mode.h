#pragma once

#include "app/game.h"

namespace app {

// Runs the game in a desktop window with the real services; returns the exit status.
int run_window_mode(const GameOptions& options, bool fullscreen);

}  // namespace app
