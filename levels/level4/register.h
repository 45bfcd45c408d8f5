#pragma once

#include "runtime/class_registry.h"

namespace level4 {

// Registers level 4: the level class `level4`, its scene clips (the exit
// door among them, which runs the level end), and its mini-puzzles solu1 to
// solu4. Its puzzle box cup2 (Symbol8copy3_771) is the class that level 1
// registers for its cup1: one class serves both levels.
void register_classes(rt::ClassRegistry& classes);

}  // namespace level4
