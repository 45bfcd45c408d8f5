#pragma once

#include "engine/level.h"
#include "engine/scene_clip.h"
#include "runtime/class_registry.h"
#include "runtime/clip.h"

namespace level4 {

class level4;

// Registers level 4's scene clip classes (the frame-step clips, the glasses
// and the stands), each pattern under every class name of its table.
void register_scene_clips(rt::ClassRegistry& classes);

// The level a scene clip belongs to: the level among its ancestors (it sits
// on the level's timeline, in a container or in a panel), else the shell's
// current level.
using engine::level_of;
level4& level4_of(const rt::Clip& clip);

}  // namespace level4
