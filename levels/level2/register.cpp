/*
 * Gives the registry a factory for the level, then has the clip and puzzle code add their own
 * classes.
 */
#include "levels/level2/register.h"

#include <memory>

#include "levels/level2/clips.h"
#include "levels/level2/level2.h"
#include "levels/level2/puzzles.h"

namespace level2 {

void register_classes(rt::ClassRegistry& classes) {
    classes.add("level2", [] { return std::make_shared<level2>(); });
    register_scene_clips(classes);
    register_puzzles(classes);
}

}  // namespace level2
