#pragma once

#include "engine/level.h"
#include "engine/scene_clip.h"
#include "runtime/class_registry.h"
#include "runtime/clip.h"

namespace level4 {


// Registers level 4's scene clip classes (the frame-step clips, the glasses
// and the stands), each pattern under every class name of its table.
void register_scene_clips(rt::ClassRegistry& classes);

}  // namespace level4
