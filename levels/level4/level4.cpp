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

void level4::arm_pickup_in(rt::Clip& owner, const std::string& name) {
    rt::Clip& c = owner.child(name);
    arm_pickup(c);
    if (th[number_after(name, 5)]) c.visible = false;
}

void level4::look(const std::string& path, int frame, bool holds) {
    if (holds) descendant(path).goto_and_stop(frame);
}

void level4::hide_when(const std::string& path, bool holds) {
    if (holds) descendant(path).visible = false;
}

}  // namespace level4
