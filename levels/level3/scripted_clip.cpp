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

Step step_of(Step::Kind kind) {
    Step s;
    s.kind = kind;
    return s;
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

Step stop_here() { return step_of(Step::stop); }

Step sets(FlagRef flag) {
    Step s = step_of(Step::set);
    s.flag = flag;
    return s;
}

Step clears(FlagRef flag) {
    Step s = step_of(Step::clear);
    s.flag = flag;
    return s;
}

Step pickup(std::string child) {
    Step s = step_of(Step::pickup);
    s.child = std::move(child);
    return s;
}

Step drum(std::string child) {
    Step s = step_of(Step::drum);
    s.child = std::move(child);
    return s;
}

Step hide_if(std::string child, FlagRef flag) {
    Step s = step_of(Step::hide_if);
    s.child = std::move(child);
    s.flag = flag;
    return s;
}

Step hotspot(std::string child, std::string handler, Action action, bool hides_itself) {
    Step s = step_of(Step::hotspot);
    s.child = std::move(child);
    s.handler = std::move(handler);
    s.action = std::move(action);
    s.hides_itself = hides_itself;
    return s;
}

Step after(double ms, Action action, std::optional<FlagRef> if_gone) {
    Step s = step_of(Step::after);
    s.ms = ms;
    s.action = std::move(action);
    s.if_gone = if_gone;
    return s;
}

Step back_shown(bool shown) {
    Step s = step_of(Step::back);
    s.shown = shown;
    return s;
}

Step custom(std::function<void(rt::Clip&, level3&)> fn) {
    Step s = step_of(Step::custom);
    s.fn = std::move(fn);
    return s;
}

void ScriptedClip::constructed() {
    for (const FrameScript& f : row_.frames)
        add_frame_script(f.frame, [this, &f] {
            for (const Step& s : f.steps) run_step(s);
        });
}

void ScriptedClip::perform(const Action& a) {
    switch (a.kind) {
        case Action::next_frame: goto_and_stop(current_frame() + 1); break;
        case Action::to_frame: goto_and_stop(a.frame); break;
        case Action::to_scene: level_of(*this).goto_scene(a.label); break;
        case Action::custom: a.fn(*this, level_of(*this)); break;
    }
}

void ScriptedClip::run_step(const Step& s) {
    if (s.kind == Step::stop) return stop();
    level3* found = find_level(*this);
    if (!found) return;
    level3& lv = *found;
    switch (s.kind) {
        case Step::stop: break;
        case Step::set: s.flag.of(lv) = true; break;
        case Step::clear: s.flag.of(lv) = false; break;
        case Step::pickup: lv.arm_pickup_in(*this, s.child); break;
        case Step::drum: lv.arm_drum_in(*this, s.child); break;
        case Step::hide_if:
            if (s.flag.of(lv)) child(s.child).visible = false;
            break;
        case Step::hotspot: {
            rt::Clip& spot = child(s.child);
            spot.button_mode = true;
            spot.add_listener(rt::events::mouse_down, this, s.handler, [this, &s](rt::Event& e) {
                if (s.hides_itself) e.current_target->visible = false;
                perform(s.action);
            });
            break;
        }
        case Step::after: {
            if (!s.if_gone) {
                engine::after(*this, s.ms, [this, &s] { perform(s.action); });
                break;
            }
            std::weak_ptr<rt::Clip> weak = weak_from_this();
            std::weak_ptr<rt::Clip> weak_level = lv.weak_from_this();
            rt::current().scheduler().set_timeout(s.ms, [weak, weak_level, &s] {
                auto self = weak.lock();
                if (self && self->on_stage()) return static_cast<ScriptedClip&>(*self).perform(s.action);
                if (auto l = weak_level.lock()) s.if_gone->of(static_cast<level3&>(*l)) = true;
            });
            break;
        }
        case Step::back: lv.child("back_btn").visible = s.shown; break;
        case Step::custom: s.fn(*this, lv); break;
    }
}

void register_rows(rt::ClassRegistry& classes, const std::vector<ScriptedRow>& rows) {
    for (const ScriptedRow& r : rows) classes.add(r.class_name, [&r] { return std::make_shared<ScriptedClip>(r); });
}

}  // namespace level3
