#pragma once

#include "runtime/class_registry.h"

namespace level4 {

// Registers level 4: the level class `level4`, its scene clips (the exit
// door among them, which runs the level end), and its mini-puzzles solu1 to
// solu4. The puzzle box Symbol8copy3_771 is shared with level 1; the class
// registered here serves any level, so register level 4 after level 1.
void register_classes(rt::ClassRegistry& classes);

}  // namespace level4
