/*
 * Enters a factory that makes a new level4 on each call, then the scene clips and mini-puzzles,
 * into the given registry.
 */
#include "levels/level4/register.h"

#include <memory>

#include "levels/level4/clips.h"
#include "levels/level4/level4.h"
#include "levels/level4/puzzles.h"

namespace level4 {

void register_classes(rt::ClassRegistry& classes) {
    classes.add("level4", [] { return std::make_shared<level4>(); });
    register_scene_clips(classes);
    register_puzzles(classes);
}

}  // namespace level4
