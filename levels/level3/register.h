#pragma once

#include "runtime/class_registry.h"

namespace level3 {

// Registers level 3: the level class `level3`, its scene clips, candles,
// stage clips, flowers and its mini-puzzles puzzle3 to puzzle6.
void register_classes(rt::ClassRegistry& classes);

}  // namespace level3
