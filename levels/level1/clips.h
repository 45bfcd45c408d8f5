#pragma once

#include "runtime/class_registry.h"

namespace level1 {

// Registers level 1's scene clip classes: one parametrised class per
// pattern, each under every class name of its table.
void register_scene_clips(rt::ClassRegistry& classes);

}  // namespace level1
