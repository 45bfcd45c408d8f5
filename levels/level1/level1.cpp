#include "levels/level1/level1.h"

#include <map>
#include <vector>

#include "levels/level1/settings.h"

namespace level1 {

level1::level1() : engine::Level(engine_settings()) {
    fill_scenes();
    fill_items();
}

void level1::arm_pickup_in(rt::Clip& owner, const std::string& name) {
    rt::Clip& c = owner.child(name);
    arm_pickup(c);
    if (th[number_after(name, 5)]) c.visible = false;
}

void level1::arm_piece_in(rt::Clip& owner, const std::string& name) {
    rt::Clip& c = owner.child(name);
    arm_piece(c);
    if (g[number_after(name, 5)]) c.visible = false;
}

void level1::arm_target_in(rt::Clip& owner, const std::string& name) { arm_target(owner.child(name)); }

void level1::set_frames(std::initializer_list<FrameRule> rules) {
    std::vector<std::string> order;
    std::map<std::string, int> frame;  // 0: no row of the clip holds
    for (const FrameRule& r : rules) {
        auto [it, fresh] = frame.try_emplace(r.clip, 0);
        if (fresh) order.push_back(r.clip);
        if (r.holds) it->second = r.frame;
    }
    for (const auto& clip : order)
        if (int f = frame[clip]) descendant(clip).goto_and_stop(f);
}

void level1::hide_when(const std::string& clip, bool holds) {
    if (holds) descendant(clip).visible = false;
}

}  // namespace level1
