/*
 * Adds a factory that makes a new level3 per call, then hands the same registry to the
 * registration functions of the level's parts.
 */
#include "levels/level3/register.h"

#include <memory>

#include "levels/level3/clips.h"
#include "levels/level3/level3.h"
#include "levels/level3/puzzles.h"

namespace level3 {

void register_classes(rt::ClassRegistry& classes) {
    classes.add("level3", [] { return std::make_shared<level3>(); });
    register_scene_clips(classes);
    register_candles(classes);
    register_stage_clips(classes);
    register_flowers(classes);
    register_puzzles(classes);
}

}  // namespace level3
