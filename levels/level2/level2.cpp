/*
 * Builds level 2 from its engine settings, then fills its scene and item tables.
 */
#include "levels/level2/level2.h"

#include "levels/level2/settings.h"

namespace level2 {

level2::level2() : engine::Level(engine_settings()) {
    fill_scenes();
    fill_items();
}

}  // namespace level2
