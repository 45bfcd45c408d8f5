// Level 4's four mini-puzzles, all the engine's common stepping puzzle: a
// goal frame per part, conditions on the level's flags, and the success
// steps' flag and scene.
#include "levels/level4/puzzles.h"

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

const engine::PuzzleRow& row_of(const std::string& class_name) { return engine::find_puzzle_row(rows, class_name); }

}  // namespace

const std::vector<engine::PuzzleRow>& puzzle_rows() { return rows; }

void register_puzzles(rt::ClassRegistry& classes) {
    // The letter lock: the greeting card's word, with the card in hand.
    engine::register_puzzle(classes, row_of("solu1"),
                            engine::goal<level4>(
                                {8, 1, 16, 16, 25}, [](level4& l) { return l.th[1]; }, {&level4::open, 24}, "zoom3"));
    // The colour lock: the letter's colours, with the brass star and moon.
    engine::register_puzzle(
        classes, row_of("solu2"),
        engine::goal<level4>(
            {2, 3, 2}, [](level4& l) { return l.open[21] && l.th[11] && l.th[12]; }, {&level4::open, 25}, "zoom12"));
    // The bell lock: the music box's tune.
    engine::register_puzzle(classes, row_of("solu3"),
                            engine::goal<level4>(
                                {3, 3, 2}, [](level4& l) { return l.open[18]; }, {&level4::open, 26}, "zoom19"));
    // The number lock: the lit lanterns' numbers, all five glasses filled and candles lit.
    engine::register_puzzle(classes, row_of("solu4"),
                            engine::goal<level4>(
                                {5, 4, 1, 2, 3},
                                [](level4& l) {
                                    for (int n : {6, 8, 9, 11, 12, 14, 15, 17, 18, 20})
                                        if (!l.use[n]) return false;
                                    return true;
                                },
                                {&level4::open, 27}, "zoom31"));
}

}  // namespace level4
