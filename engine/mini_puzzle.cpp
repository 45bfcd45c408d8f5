/*
 * Runs a puzzle clip from its delayed arming to its success steps. The timer set in constructed
 * calls startfun, which puts a press listener on the parts; click_fun then steps the pressed part
 * and calls succeed once goal_reached holds. After that solved_ and the removed listeners stop
 * further input. The success steps carry copies of the goal and hook, so they do not depend on the
 * clip that scheduled them.
 */
#include "engine/mini_puzzle.h"

#include <stdexcept>

#include "engine/level.h"
#include "runtime/runtime.h"

namespace engine {

const PuzzleRow& find_puzzle_row(const std::vector<PuzzleRow>& table, const std::string& class_name) {
    for (const auto& r : table)
        if (r.class_name == class_name) return r;
    throw std::out_of_range("no mini-puzzle class '" + class_name + "'");
}

MiniPuzzle::MiniPuzzle(const PuzzleRow& row, PuzzleGoal goal) : row_(row), goal_(std::move(goal)) {}

void MiniPuzzle::constructed() {
    std::weak_ptr<Clip> weak = weak_from_this();
    rt::current().scheduler().set_timeout(row_.start_delay_ms, [weak] {
        // The timer holds a weak pointer, so it does not keep the clip alive; on_stage also rules
        // out a clip that still exists but has left the stage.
        auto self = weak.lock();
        if (self && self->on_stage()) static_cast<MiniPuzzle&>(*self).startfun();
    });
}

std::vector<rt::Clip*> MiniPuzzle::parts() const {
    std::vector<rt::Clip*> out;
    for (const auto& g : row_.parts)
        for (int n = g.first; n <= g.last; ++n) out.push_back(&child(g.prefix + std::to_string(n)));
    return out;
}

rt::Clip& MiniPuzzle::part(const std::string& prefix, int number) const { return child(prefix + std::to_string(number)); }

int MiniPuzzle::states_of(const std::string& prefix, int number) const {
    for (const auto& g : row_.parts)
        if (g.prefix == prefix && number >= g.first && number <= g.last) return g.states;
    return 1;
}

void MiniPuzzle::startfun() {
    for (rt::Clip* p : parts()) {
        p->button_mode = true;
        p->add_listener(rt::events::mouse_down, this, row_.press_name, [this](rt::Event& e) { click_fun(e); });
    }
}

void MiniPuzzle::disarm() {
    for (rt::Clip* p : parts()) {
        p->button_mode = false;
        // Event, owner and name must match those given in startfun, since they identify the
        // listener.
        p->remove_listener(rt::events::mouse_down, this, row_.press_name);
    }
}

// With 4 states, frame 3 goes to 4 and frame 4 back to 1.
int MiniPuzzle::stepped_frame(const std::string&, int, int frame, int states) { return frame < states ? frame + 1 : 1; }

void MiniPuzzle::after_step(const std::string&, int, int, int) {}

Level* MiniPuzzle::level() const { return current_level(); }

void MiniPuzzle::click_fun(rt::Event& e) {
    if (solved_) return;
    rt::Clip& pressed = *e.current_target;
    // The part's prefix is that of its group (all groups of a puzzle share it).
    const std::string& prefix = row_.parts.front().prefix;
    const int k = Level::number_after(pressed.name(), prefix.size());
    const int from = pressed.current_frame();
    const int to = stepped_frame(prefix, k, from, states_of(prefix, k));
    pressed.goto_and_stop(to);
    // Comes before the goal test, so frames changed by an override count for this press.
    after_step(prefix, k, from, to);
    if (goal_reached()) succeed();
}

bool MiniPuzzle::goal_reached() {
    Level* l = level();
    if (!l) return false;
    const std::vector<int> targets = goal_.targets_from_level ? goal_.targets_from_level(*l) : goal_.targets;
    const auto all = parts();
    // Targets pair with parts by index across the groups: after a first group of 3 parts,
    // targets[3] belongs to the second group's first part. Parts past the end of targets are not
    // tested, so an empty list leaves the decision to the condition.
    for (std::size_t i = 0; i < all.size() && i < targets.size(); ++i)
        if (targets[i] != 0 && all[i]->current_frame() != targets[i]) return false;
    return !goal_.condition || goal_.condition(*l);
}

void MiniPuzzle::succeed() {
    solved_ = true;
    disarm();
    // The success steps reach the level through the shell, so they still run
    // when the scene was left during the delay: the solve is never lost.
    auto steps = [goal = goal_, hook = row_.hook] {
        Level* l = current_level();
        if (!l) return;
        // The flag is set before the scene change, so the new scene's entry scripts can already
        // read it.
        if (goal.set_flag) goal.set_flag(*l);
        switch (hook) {
            case 1: l->freefun1(); break;
            case 2: l->freefun2(); break;
            case 3: l->freefun3(); break;
            case moveinventory_hook: l->moveinventory(); break;
            default: break;
        }
        if (!goal.scene.empty()) l->goto_scene(goal.scene);
    };
    // A delay of 0 still goes through the scheduler; an absent delay runs the steps here, before
    // the interstitial call.
    if (row_.success_delay_ms) rt::current().scheduler().set_timeout(*row_.success_delay_ms, steps);
    else steps();
    if (Level* l = level()) l->interstitial();
}

void register_puzzle(rt::ClassRegistry& classes, const PuzzleRow& row, PuzzleGoal goal) {
    const PuzzleRow* r = &row;
    classes.add(row.class_name, [r, goal] { return std::make_shared<MiniPuzzle>(*r, goal); });
}

}  // namespace engine
