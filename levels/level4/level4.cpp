/*
 * Fills all the engine's tables once, at construction; the accelerometer listener waits until
 * on_start runs.
 */
#include "levels/level4/level4.h"

#include "levels/level4/settings.h"

namespace level4 {

level4::level4() : engine::Level(engine_settings()) {
    fill_scenes();
    fill_panels();
    fill_use_rules();
    fill_pickup_rules();
    fill_hooks();
    on_start = [this] { listen_to_tilt(); };
}

}  // namespace level4
