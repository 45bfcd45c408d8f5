#pragma once

#include "runtime/class_registry.h"

namespace level2 {

// Registers level 2: the level class `level2`, its scene clip classes and
// its mini-puzzles soll1 to soll5.
void register_classes(rt::ClassRegistry& classes);

}  // namespace level2
