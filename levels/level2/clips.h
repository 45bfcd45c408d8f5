#pragma once

#include "runtime/class_registry.h"

namespace level2 {

// Registers level 2's scene clips: one table of engine::SceneRow, every
// clip resting on each frame it is sent to and running that frame's steps.
// They keep no state of their own; the level's flags decide what they show.
void register_scene_clips(rt::ClassRegistry& classes);

}  // namespace level2
