/*
 * Fills the level's tables once, in the constructor, and adapts member functions to press
 * listeners. Clips reach the level through find_level, which may give null, or level_of, which
 * throws instead.
 */
#include "levels/level3/level3.h"

#include <stdexcept>

#include "levels/level3/settings.h"
#include "engine/shell_link.h"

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

level3* find_level(const rt::Clip& clip) {
    // The walk starts at the parent, so a level3 passed in itself is not matched here and falls
    // through to the dynamic_cast below.
    for (rt::Clip* c = clip.parent(); c; c = c->parent())
        if (auto* l = dynamic_cast<level3*>(c)) return l;
    return dynamic_cast<level3*>(engine::current_level());
}

level3& level_of(const rt::Clip& clip) {
    if (level3* l = find_level(clip)) return *l;
    throw std::logic_error(clip.class_name() + " is not inside level 3");
}

}  // namespace level3
