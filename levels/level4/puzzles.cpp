// Level 4's four mini-puzzles, all the engine's common stepping puzzle: a
// goal frame per part, conditions on the level's flags, and the success
// steps' flag and scene.
#include "levels/level4/puzzles.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/mini_puzzle.h"
#include "levels/level4/level4.h"

namespace level4 {

namespace {

using K = engine::PuzzleKind;

// class, level, parts (prefix, first, last, states), start delay, success
// delay, hook (freefunN), kind, deviation
const std::vector<engine::PuzzleRow> rows = {
    {"solu1", 4, {{"s", 1, 5, 26}}, 100, 300, 1, K::stepping, ""},
    {"solu2", 4, {{"s", 1, 3, 3}}, 100, 300, 2, K::stepping, ""},
    {"solu3", 4, {{"s", 1, 3, 3}}, 100, 300, 3, K::stepping, ""},
    {"solu4", 4, {{"l", 1, 5, 5}}, 100, 300, 0, K::stepping, ""},
};

struct Goal {
    const char* class_name;
    std::vector<int> goal_frames;
    std::function<bool(level4&)> requires_;
    int solved_flag;  // open flag set by the success steps
    const char* scene;
};

const std::vector<Goal> goals = {
    // The letter lock: the greeting card's word, with the card in hand.
    {"solu1", {8, 1, 16, 16, 25}, [](level4& l) { return l.th[1]; }, 24, "zoom3"},
    // The colour lock: the letter's colours, with the brass star and moon.
    {"solu2", {2, 3, 2}, [](level4& l) { return l.open[21] && l.th[11] && l.th[12]; }, 25, "zoom12"},
    // The bell lock: the music box's tune.
    {"solu3", {3, 3, 2}, [](level4& l) { return l.open[18]; }, 26, "zoom19"},
    // The number lock: the lit lanterns' numbers, all five glasses filled and candles lit.
    {"solu4", {5, 4, 1, 2, 3}, [](level4& l) {
         for (int n : {6, 8, 9, 11, 12, 14, 15, 17, 18, 20})
             if (!l.use[n]) return false;
         return true;
     }, 27, "zoom31"},
};

}  // namespace

const std::vector<engine::PuzzleRow>& puzzle_rows() { return rows; }

void register_puzzles(rt::ClassRegistry& classes) {
    for (const Goal& p : goals) {
        engine::PuzzleGoal goal;
        goal.targets = p.goal_frames;
        goal.condition = [&p](engine::Level& l) { return p.requires_(engine::as<level4>(l)); };
        goal.set_flag = [&p](engine::Level& l) { engine::as<level4>(l).open[p.solved_flag] = true; };
        goal.scene = p.scene;
        engine::register_puzzle(classes, engine::find_puzzle_row(rows, p.class_name), goal);
    }
}

}  // namespace level4
