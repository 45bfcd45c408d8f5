#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/mini_puzzle.h"
#include "engine/settings.h"
#include "runtime/class_registry.h"

namespace app {

// A built-in level as the app wires it: its registration and the tables
// that tests and checks read.
struct BuiltInLevel {
    void (*register_classes)(rt::ClassRegistry&);
    const engine::Settings& (*engine_settings)();
    const std::vector<engine::PuzzleRow>& (*puzzle_rows)();
};

// Levels 1 to shell::last_local_level, in level order.
std::span<const BuiltInLevel> built_in_levels();

// Registers the clip classes of the shell and of every level.
void register_game_classes(rt::ClassRegistry& classes);

// The class names of the levels the shell builds on its own ("level1" ...).
std::vector<std::string> local_level_classes();

// The shell's current level, given the root clip; nullptr when the root is
// not the shell or no level has been started.
rt::Clip* shell_current_level(rt::Clip& root);

}  // namespace app
