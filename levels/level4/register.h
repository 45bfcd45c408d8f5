#pragma once

#include "runtime/class_registry.h"

namespace level4 {

// Registers level 4: the level class `level4`, its scene clips (the exit
// door among them, which runs the level end), and its mini-puzzles solu1 to
// solu4.
void register_classes(rt::ClassRegistry& classes);

}  // namespace level4
