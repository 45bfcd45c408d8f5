#pragma once

#include "runtime/class_registry.h"

namespace level1 {

// Registers level 1: the level class `level1`, its scene clips, its
// mini-puzzles sol1 to sol7 and its end clip.
void register_classes(rt::ClassRegistry& classes);

}  // namespace level1
