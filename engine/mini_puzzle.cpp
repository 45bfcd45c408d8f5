#include "engine/mini_puzzle.h"

#include <stdexcept>

#include "engine/level.h"
#include "runtime/runtime.h"

namespace engine {

namespace {

PuzzleRow row(std::string cls, int level, std::vector<PartGroup> parts, double start, std::optional<double> success,
              int hook, PuzzleKind kind, std::string deviation) {
    PuzzleRow r;
    r.class_name = std::move(cls);
    r.level = level;
    r.parts = std::move(parts);
    r.start_delay_ms = start;
    r.success_delay_ms = success;
    r.hook = hook;
    r.kind = kind;
    r.deviation = std::move(deviation);
    if (level == 3) {
        std::string n = r.class_name.substr(std::string("puzzle").size());
        r.start_name = "startfun" + n;
        r.press_name = "puzzlefn" + n;
    }
    return r;
}

constexpr int moveinventory_hook = -1;
using K = PuzzleKind;

std::vector<PuzzleRow> make_table() {
    return {
        row("sol1", 1, {{"s", 1, 8, 4}}, 100, 300, 0, K::stepping, ""),
        row("sol2", 1, {{"m", 1, 1, 3}, {"m", 2, 5, 2}, {"m", 6, 6, 3}}, 100, 300, 1, K::stepping,
            "m5 and m6 hidden at the start, shown when m1 steps to frame 3, hidden when m1 wraps to frame 1"),
        row("sol3", 1, {{"l", 1, 3, 4}}, 100, 300, 2, K::stepping, ""),
        row("sol4", 1, {{"m", 1, 3, 4}}, 100, std::nullopt, 0, K::no_goal,
            "no goal test: each cup takes one press, then loses its handler; acts at once"),
        row("sol5", 1, {{"a", 1, 6, 26}}, 100, 300, 0, K::stepping, ""),
        row("sol6", 1, {{"flo", 1, 3, 1}}, 100, std::nullopt, 0, K::sorting,
            "sorting puzzle with a selection look; success acts at once, no scene change"),
        row("sol7", 1, {{"s", 1, 6, 8}}, 100, 300, 3, K::stepping,
            "part 5 pressed on frame 1 jumps to frame 4 while a level flag is unset"),
        row("soll1", 2, {{"s", 1, 4, 4}}, 100, 300, 1, K::stepping, ""),
        row("soll2", 2, {{"r", 1, 16, 16}}, 1, 300, 0, K::swap,
            "swap puzzle: two presses exchange two tiles' frames; start after shuffling"),
        row("soll3", 2, {{"l", 1, 3, 26}, {"l", 4, 5, 10}}, 100, 300, 0, K::stepping, ""),
        row("soll4", 2, {{"l", 1, 5, 26}}, 100, 300, 0, K::stepping, ""),
        row("soll5", 2, {{"l", 1, 3, 6}}, 100, 300, 2, K::stepping, "target frames read from the level's clarray"),
        row("solu1", 4, {{"s", 1, 5, 26}}, 100, 300, 1, K::stepping, ""),
        row("solu2", 4, {{"s", 1, 3, 3}}, 100, 300, 2, K::stepping, ""),
        row("solu3", 4, {{"s", 1, 3, 3}}, 100, 300, 3, K::stepping, ""),
        row("solu4", 4, {{"l", 1, 5, 5}}, 100, 300, 0, K::stepping, ""),
        row("puzzle3", 3, {{"p", 1, 6, 3}}, 100, std::nullopt, 0, K::no_goal,
            "no goal test: a press steps a part up to frame 3, where it stays"),
        row("puzzle4", 3, {{"l", 1, 6, 27}}, 100, 100, 0, K::stepping, ""),
        row("puzzle5", 3, {{"f", 1, 9, 3}}, 100, 100, moveinventory_hook, K::stepping, ""),
        row("puzzle6", 3, {{"ll", 1, 6, 27}}, 100, 100, 0, K::stepping, "two-letter prefix"),
    };
}

}  // namespace

const std::vector<PuzzleRow>& puzzle_table() {
    static const std::vector<PuzzleRow> table = make_table();
    return table;
}

const PuzzleRow& puzzle_row(const std::string& class_name) {
    for (const auto& r : puzzle_table())
        if (r.class_name == class_name) return r;
    throw std::out_of_range("no mini-puzzle class '" + class_name + "'");
}

MiniPuzzle::MiniPuzzle(const PuzzleRow& row, PuzzleGoal goal) : row_(row), goal_(std::move(goal)) {}

void MiniPuzzle::constructed() {
    std::weak_ptr<Clip> weak = weak_from_this();
    rt::current().scheduler().set_timeout(row_.start_delay_ms, [weak] {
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
        p->remove_listener(rt::events::mouse_down, this, row_.press_name);
    }
}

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
    after_step(prefix, k, from, to);
    if (goal_reached()) succeed();
}

bool MiniPuzzle::goal_reached() {
    Level* l = level();
    if (!l) return false;
    const std::vector<int> targets = goal_.targets_from_level ? goal_.targets_from_level(*l) : goal_.targets;
    const auto all = parts();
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
    if (row_.success_delay_ms) rt::current().scheduler().set_timeout(*row_.success_delay_ms, steps);
    else steps();
    if (Level* l = level()) l->interstitial();
}

void register_puzzle(rt::ClassRegistry& classes, const std::string& class_name, PuzzleGoal goal) {
    const PuzzleRow& r = puzzle_row(class_name);
    classes.add(class_name, [&r, goal] { return std::make_shared<MiniPuzzle>(r, goal); });
}

}  // namespace engine
