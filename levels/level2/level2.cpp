/*
 * Constructs the level on the engine's settings, then fills its scene and item tables once.
 */
#include "levels/level2/level2.h"

#include "levels/level2/settings.h"
#include "engine/scene_clip.h"

namespace level2 {

level2::level2() : engine::Level(engine_settings()) {
    fill_scenes();
    fill_items();
}

level2& level_of(const rt::Clip& clip) { return engine::as<level2>(engine::level_of(clip)); }

}  // namespace level2
