/*
 * Turns the frame tables of scene clips into running behaviour. Registration ties a class name to
 * a row, and each clip built under that name attaches that row's frame scripts to itself. The
 * functions in the scene namespace do nothing to a clip when called: they return closures that
 * hold names, numbers and further steps by value, and look up the level and children only when a
 * frame runs them.
 */
#include "engine/scene_clip.h"

#include <memory>
#include <stdexcept>

#include "engine/level.h"
#include "engine/shell_link.h"
#include "engine/timed.h"
#include "runtime/event.h"

namespace engine {

Level& SceneClip::level() const { return level_of(*this); }

void SceneClip::constructed() {
    // Each script keeps a reference to its SceneFrame inside the row, not a copy, so the row's
    // frames must stay in place while the clip lives.
    for (const SceneFrame& f : row_.frames)
        add_frame_script(f.frame, [this, &f] {
            if (row_.stops_on_each_frame) stop();
            for (const SceneStep& step : f.steps) step(*this);
        });
}

void register_scene_row(rt::ClassRegistry& classes, const SceneRow& row) {
    const SceneRow* r = &row;
    classes.add(row.class_name, [r] { return std::make_shared<SceneClip>(*r); });
}

void register_scene_rows(rt::ClassRegistry& classes, const std::vector<SceneRow>& rows) {
    for (const SceneRow& r : rows) register_scene_row(classes, r);
}

namespace scene {

SceneStep stop_here() {
    return [](SceneClip& c) { c.stop(); };
}

SceneStep target(std::string child) {
    return [child](SceneClip& c) { c.level().arm_target(c.child(child)); };
}

SceneStep pickup(std::string child) {
    return [child](SceneClip& c) { c.level().arm_pickup_in(c, child); };
}

SceneStep pieces(std::vector<std::string> children) {
    return [children](SceneClip& c) {
        Level& lv = c.level();
        for (const std::string& name : children) lv.arm_piece_in(c, name);
    };
}

SceneStep blocker(bool shown) {
    return [shown](SceneClip& c) { c.level().show_blocker(shown); };
}

SceneStep back_shown(bool shown) {
    return [shown](SceneClip& c) { c.level().child("back_btn").visible = shown; };
}

SceneStep level_end() {
    return [](SceneClip& c) { c.level().level_end_sequence(c); };
}

SceneStep to_frame(int frame) {
    return [frame](SceneClip& c) { c.goto_and_stop(frame); };
}

SceneStep to_scene(std::string label) {
    return [label](SceneClip& c) { c.level().goto_scene(label); };
}

// No step can cut the list short: after a to_frame or to_scene in the middle, the remaining steps
// still run on the same clip.
SceneStep all(std::vector<SceneStep> steps) {
    return [steps](SceneClip& c) {
        for (const SceneStep& s : steps) s(c);
    };
}

SceneStep after(double ms, SceneStep then) {
    return [ms, then](SceneClip& c) {
        SceneClip* self = &c;
        engine::after(c, ms, [self, then] { then(*self); });
    };
}

// The arguments change places: to_after(3, 500) becomes after(500, to_frame(3)).
SceneStep to_after(int frame, double ms) { return after(ms, to_frame(frame)); }

SceneStep button(std::string child, SceneStep on_click) {
    return [child, on_click](SceneClip& c) {
        rt::Clip& b = c.child(child);
        b.button_mode = true;
        SceneClip* self = &c;
        b.add_listener(rt::events::click, self, child, [self, on_click](rt::Event&) { on_click(*self); });
    };
}

}  // namespace scene

}  // namespace engine
