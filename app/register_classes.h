#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/class_registry.h"

namespace app {

// Registers the clip classes of the shell and of every level.
void register_game_classes(rt::ClassRegistry& classes);

// The class names of the levels the shell builds on its own ("level1" ...).
std::vector<std::string> local_level_classes();

// The shell's current level, given the root clip; nullptr when the root is
// not the shell or no level has been started.
rt::Clip* shell_current_level(rt::Clip& root);

}  // namespace app
