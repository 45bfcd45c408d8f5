#pragma once

#include "runtime/class_registry.h"

namespace level1 {

// Registers the mini-puzzles sol1 to sol7.
void register_puzzles(rt::ClassRegistry& classes);

}  // namespace level1
