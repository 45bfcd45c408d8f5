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

void level3::arm_pickup_in(rt::Clip& owner, const std::string& name) {
    rt::Clip& c = owner.child(name);
    arm_pickup(c);
    if (temp[number_after(name, 5)]) c.visible = false;
}

void level3::arm_drum_in(rt::Clip& owner, const std::string& name) {
    rt::Clip& c = owner.child(name);
    arm_piece(c);
    if (bt[number_after(name, 2) + 4]) c.visible = false;
}

void level3::look(const std::string& path, std::initializer_list<FrameRule> rules) {
    rt::Clip& clip = descendant(path);
    for (const FrameRule& r : rules)
        if (r.holds) clip.goto_and_stop(r.frame);
}

void level3::hide_when(const std::string& path, bool holds) {
    if (holds) descendant(path).visible = false;
}

void level3::link(const std::string& name, const std::string& handler, void (level3::*fn)(rt::Event&)) {
    on_press(child(name), handler, [this, fn](rt::Event& e) { (this->*fn)(e); });
}

std::string bottle_name(int k) { return "bot" + std::to_string(k) + "_mc" + std::to_string(k); }

level3* find_level(const rt::Clip& clip) {
    for (rt::Clip* c = clip.parent(); c; c = c->parent())
        if (auto* l = dynamic_cast<level3*>(c)) return l;
    return dynamic_cast<level3*>(engine::current_level());
}

level3& level_of(const rt::Clip& clip) {
    if (level3* l = find_level(clip)) return *l;
    throw std::logic_error(clip.class_name() + " is not inside level 3");
}

}  // namespace level3
