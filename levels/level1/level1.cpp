/*
 * Builds the level on the engine's settings, then fills its tables.
 */
#include "levels/level1/level1.h"

#include "levels/level1/settings.h"

namespace level1 {

level1::level1() : engine::Level(engine_settings()) {
    fill_scenes();
    fill_items();
}

}  // namespace level1
