/*
 * Turns frame scripts into closures: each builder captures its arguments by value and returns a
 * Step that runs later on the clip it is handed. Hotspots and timed steps also carry an Action,
 * which perform carries out when the press or timeout comes.
 */
#include "levels/level3/scripted_clip.h"

#include <memory>

#include "engine/timed.h"
#include "runtime/runtime.h"

namespace level3 {

namespace {

Action action_of(Action::Kind kind) {
    Action a;
    a.kind = kind;
    return a;
}

// The scene and custom actions use level_of without the null check of in_level, so the clip must
// still belong to a level3 when they run.
void perform(rt::Clip& clip, const Action& a) {
    switch (a.kind) {
        // Counted from the frame at the time of the press or timeout: a clip on frame 3 goes to 4.
        case Action::next_frame: clip.goto_and_stop(clip.current_frame() + 1); break;
        case Action::to_frame: clip.goto_and_stop(a.frame); break;
        case Action::to_scene: engine::level_of<level3>(clip).goto_scene(a.label); break;
        case Action::custom: a.fn(clip, engine::level_of<level3>(clip)); break;
    }
}

// A step that acts on level 3 and does nothing outside it.
Step in_level(std::function<void(engine::SceneClip& clip, level3& level)> fn) {
    // The level is looked up at each run, so a step kept in a static table holds no pointer to one
    // level.
    return [fn = std::move(fn)](engine::SceneClip& clip) {
        if (level3* lv = engine::find_level_of<level3>(clip)) fn(clip, *lv);
    };
}

}  // namespace

Action next_frame() { return action_of(Action::next_frame); }

Action to_frame(int frame) {
    Action a = action_of(Action::to_frame);
    a.frame = frame;
    return a;
}

Action to_scene(std::string label) {
    Action a = action_of(Action::to_scene);
    a.label = std::move(label);
    return a;
}

Action run(std::function<void(rt::Clip&, level3&)> fn) {
    Action a = action_of(Action::custom);
    a.fn = std::move(fn);
    return a;
}

Step stop_here() { return engine::scene::stop_here(); }

Step sets(engine::LevelFlag<level3> flag) {
    return in_level([flag](engine::SceneClip&, level3& lv) { flag.of(lv) = true; });
}

Step clears(engine::LevelFlag<level3> flag) {
    return in_level([flag](engine::SceneClip&, level3& lv) { flag.of(lv) = false; });
}

Step pickup(std::string child) {
    return in_level([child](engine::SceneClip& clip, level3& lv) { lv.arm_pickup_in(clip, child); });
}

Step drum(std::string child) {
    return in_level([child](engine::SceneClip& clip, level3& lv) { lv.arm_piece_in(clip, child); });
}

Step hide_if(std::string child, engine::LevelFlag<level3> flag) {
    return in_level([child, flag](engine::SceneClip& clip, level3& lv) {
        // Tested only when the step runs; a flag set later hides nothing until then, and a clear
        // flag does not show the child again.
        if (flag.of(lv)) clip.child(child).visible = false;
    });
}

Step hotspot(std::string child, std::string handler, Action action, bool hides_itself) {
    return in_level([child, handler, action, hides_itself](engine::SceneClip& clip, level3&) {
        rt::Clip& spot = clip.child(child);
        spot.button_mode = true;
        rt::Clip* self = &clip;
        spot.add_listener(rt::events::mouse_down, self, handler, [self, action, hides_itself](rt::Event& e) {
            // The spot is hidden first, because the action may move the clip to another frame or
            // change the scene.
            if (hides_itself) e.current_target->visible = false;
            perform(*self, action);
        });
    });
}

Step after(double ms, Action action, std::optional<engine::LevelFlag<level3>> if_gone) {
    return in_level([ms, action, if_gone](engine::SceneClip& clip, level3& lv) {
        if (!if_gone) {
            rt::Clip* self = &clip;
            engine::after(clip, ms, [self, action] { perform(*self, action); });
            return;
        }
        // Weak pointers let the timeout fire after the clip or level is gone, without keeping
        // either alive.
        std::weak_ptr<rt::Clip> weak = clip.weak_from_this();
        std::weak_ptr<rt::Clip> weak_level = lv.weak_from_this();
        rt::current().scheduler().set_timeout(ms, [weak, weak_level, action, flag = *if_gone] {
            auto self = weak.lock();
            // A clip still on stage performs the action and leaves the flag alone; the flag is set
            // here only when the clip is destroyed or off stage.
            if (self && self->on_stage()) return perform(*self, action);
            if (auto l = weak_level.lock()) flag.of(static_cast<level3&>(*l)) = true;
        });
    });
}

Step back_shown(bool shown) {
    return in_level([shown](engine::SceneClip&, level3& lv) { lv.child("back_btn").visible = shown; });
}

Step custom(std::function<void(rt::Clip&, level3&)> fn) {
    return in_level([fn = std::move(fn)](engine::SceneClip& clip, level3& lv) { fn(clip, lv); });
}

void register_rows(rt::ClassRegistry& classes, const std::vector<ScriptedRow>& rows) {
    engine::register_scene_rows(classes, rows);
}

}  // namespace level3
