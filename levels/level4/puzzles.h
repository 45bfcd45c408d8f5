#pragma once

#include "runtime/class_registry.h"

namespace level4 {

// Registers the four mini-puzzles solu1 to solu4 with their goals.
void register_puzzles(rt::ClassRegistry& classes);

}  // namespace level4
