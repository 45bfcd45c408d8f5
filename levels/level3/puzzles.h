#pragma once

#include "runtime/class_registry.h"

namespace level3 {

// Registers puzzle3 to puzzle6, the pegs of puzzle3 and their view clip.
void register_puzzles(rt::ClassRegistry& classes);

}  // namespace level3
