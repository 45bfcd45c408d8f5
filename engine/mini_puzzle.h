#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/flags.h"
#include "engine/level.h"
#include "runtime/class_registry.h"
#include "runtime/clip.h"

namespace engine {

// The parts of a puzzle: children named prefix + number, first..last, each
// with `states` frames (its frame is its state).
struct PartGroup {
    std::string prefix;
    int first = 1;
    int last = 1;
    int states = 1;
    bool operator==(const PartGroup&) const = default;
};

// What sets one puzzle class apart from the common pattern.
enum class PuzzleKind {
    stepping,    // press steps a part, goal test, success after a delay
    no_goal,     // each part acts on its own
    sorting,     // selection look, success at once, no scene change
    swap,        // two presses exchange two tiles' frames
};

// The success steps' removal hook "moveinventory" (PuzzleRow::hook).
inline constexpr int moveinventory_hook = -1;

// One row of a level's puzzle table: the common pattern's values and
// deviation. Each level holds the rows of its puzzles and hands each to the
// engine when it registers the puzzle's class.
struct PuzzleRow {
    std::string class_name;
    int level = 1;
    std::vector<PartGroup> parts;
    double start_delay_ms = 100;
    std::optional<double> success_delay_ms;  // none: no delayed success
    int hook = 0;                            // freefunN; -1 moveinventory; 0 none
    PuzzleKind kind = PuzzleKind::stepping;
    std::string deviation;                   // short description; empty: none
    std::string start_name = "startfun";     // listener names: of the arming
    std::string press_name = "click_fun";    // and of a part's press
    bool operator==(const PuzzleRow&) const = default;
};

// The row of a class in a level's table; std::out_of_range for a class the
// table does not hold.
const PuzzleRow& find_puzzle_row(const std::vector<PuzzleRow>& table, const std::string& class_name);

// A puzzle's level content: target frame per part in part order (0: part
// not tested), the required level flags, and the success steps' flag and
// scene. The level is the shell's current level when the goal is tested.
struct PuzzleGoal {
    std::vector<int> targets;
    std::function<bool(Level&)> condition;   // may be empty: none
    std::function<void(Level&)> set_flag;    // the success flag
    std::string scene;                       // empty: no scene change
    // targets read from the level at each test (empty: `targets`)
    std::function<std::vector<int>(Level&)> targets_from_level;
};

// The common mini-puzzle: built by the timeline with its scene, armed
// start_delay_ms later; a press steps the part and tests the goal; on
// success the parts are disarmed, the checkpoint is requested at once and
// the success steps follow after the delay. Deviating puzzles override the
// virtual steps.
class MiniPuzzle : public rt::Clip {
public:
    MiniPuzzle(const PuzzleRow& row, PuzzleGoal goal);

    const PuzzleRow& row() const { return row_; }
    const PuzzleGoal& goal() const { return goal_; }
    bool solved() const { return solved_; }

    void constructed() override;  // schedules startfun
    virtual void startfun();
    virtual void click_fun(rt::Event& e);

    // Every part clip in part order, and the part by number.
    std::vector<rt::Clip*> parts() const;
    rt::Clip& part(const std::string& prefix, int number) const;
    int states_of(const std::string& prefix, int number) const;

protected:
    // The frame a press sends a part to (default: next, wrapping to 1).
    virtual int stepped_frame(const std::string& prefix, int number, int frame, int states);
    // After a part stepped (a puzzle may show and hide parts here).
    virtual void after_step(const std::string& prefix, int number, int from, int to);
    virtual bool goal_reached();
    // Disarms every part, requests the checkpoint, schedules the success steps.
    void succeed();
    void disarm();
    Level* level() const;  // the shell's current level

private:
    PuzzleRow row_;
    PuzzleGoal goal_;
    bool solved_ = false;
};

// Registers a stepping puzzle class under the row's class name with its
// goal. The row must outlive the registry (a level's static table).
void register_puzzle(rt::ClassRegistry& classes, const PuzzleRow& row, PuzzleGoal goal);

// The goal of a puzzle of level class L: target frames, the condition on
// L's state (may be empty: none), the success flag and the scene (empty: no
// scene change).
template <class L>
PuzzleGoal goal(std::vector<int> targets, std::function<bool(L&)> condition, LevelFlag<L> success_flag,
                std::string scene) {
    PuzzleGoal g;
    g.targets = std::move(targets);
    if (condition) g.condition = [condition](Level& l) { return condition(as<L>(l)); };
    g.set_flag = [success_flag](Level& l) { success_flag.of(as<L>(l)) = true; };
    g.scene = std::move(scene);
    return g;
}

}  // namespace engine
