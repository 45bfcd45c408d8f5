/*
 * Registers level 1's classes: adds a factory for the level itself and leaves scene clips, puzzles
 * and the end clip to their own functions.
 */
#include "levels/level1/register.h"

#include <memory>

#include "engine/end_clip.h"
#include "levels/level1/clips.h"
#include "levels/level1/level1.h"
#include "levels/level1/puzzles.h"
#include "levels/level1/settings.h"

namespace level1 {

void register_classes(rt::ClassRegistry& classes) {
    classes.add("level1", [] { return std::make_shared<level1>(); });
    register_scene_clips(classes);
    register_puzzles(classes);
    engine::register_end_clip(classes, engine_settings().end);
}

}  // namespace level1
