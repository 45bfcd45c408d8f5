/*
 * Builds the level by filling its tables once the engine base has its settings, and binds presses
 * on named children to the level's member functions.
 */
#include "levels/level3/level3.h"

#include "levels/level3/settings.h"

namespace level3 {

level3::level3() : engine::Level(engine_settings()) {
    fill_scenes();
    fill_items();
    fill_use_handlers();
}

void level3::link(const std::string& name, const std::string& handler, void (level3::*fn)(rt::Event&)) {
    on_press(child(name), handler, [this, fn](rt::Event& e) { (this->*fn)(e); });
}

std::string bottle_name(int k) { return "bot" + std::to_string(k) + "_mc" + std::to_string(k); }

}  // namespace level3
