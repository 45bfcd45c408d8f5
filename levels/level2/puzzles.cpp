// Level 2's five mini-puzzles: four locks of switches and wheels, and the
// shuffled tile-swap puzzle.
#include "levels/level2/puzzles.h"

#include <string>

#include "engine/mini_puzzle.h"
#include "levels/level2/level2.h"
#include "quorvel/random_number.h"

namespace level2 {

namespace {

using K = engine::PuzzleKind;

// class, level, parts (prefix, first, last, states), start delay, success
// delay, hook (freefunN), kind, deviation
const std::vector<engine::PuzzleRow> rows = {
    {"soll1", 2, {{"s", 1, 4, 4}}, 100, 300, 1, K::stepping, ""},
    {"soll2", 2, {{"r", 1, 16, 16}}, 1, 300, 0, K::swap,
     "swap puzzle: two presses exchange two tiles' frames; start after shuffling"},
    {"soll3", 2, {{"l", 1, 3, 26}, {"l", 4, 5, 10}}, 100, 300, 0, K::stepping, ""},
    {"soll4", 2, {{"l", 1, 5, 26}}, 100, 300, 0, K::stepping, ""},
    {"soll5", 2, {{"l", 1, 3, 6}}, 100, 300, 2, K::stepping, "target frames read from the level's clarray"},
};

const engine::PuzzleRow& row_of(const std::string& class_name) { return engine::find_puzzle_row(rows, class_name); }

// Tiles 1, 13 and 16 are not tested (0).
const std::vector<int> tile_targets = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 14, 15, 0};

}  // namespace

const std::vector<engine::PuzzleRow>& puzzle_rows() { return rows; }

soll2::soll2()
    : engine::MiniPuzzle(row_of("soll2"), engine::goal<level2>(tile_targets, {}, {&level2::open, 18}, "zoom15")),
      ranarr(quorvel::randomNumber::generateRandom(1, 16)) {}

void soll2::startfun() {
    engine::MiniPuzzle::startfun();
    for (int k = 1; k <= 16; ++k) part("r", k).goto_and_stop(ranarr[static_cast<std::size_t>(k - 1)]);
}

void soll2::click_fun(rt::Event& e) {
    if (solved()) return;
    rt::Clip& tile = *e.current_target;
    const int k = engine::Level::number_after(tile.name(), 1);
    const int frame = tile.current_frame();
    if (!count) {
        dummy1 = k;
        dummy = frame;
        count = true;
    } else {
        part("r", dummy1).goto_and_stop(frame);
        tile.goto_and_stop(dummy);
        count = false;
    }
    if (goal_reached()) succeed();
}

void register_puzzles(rt::ClassRegistry& classes) {
    // The switch lock behind the cupboard: only with the four ornaments in hand.
    engine::register_puzzle(classes, row_of("soll1"),
                            engine::goal<level2>(
                                {3, 4, 2, 2}, [](level2& l) { return l.th.all(3, 6); }, {&level2::open, 1}, "zoom6"));
    classes.add("soll2", [] { return std::make_shared<soll2>(); });
    // The letter lock of the right compartment: the calendar's date.
    engine::register_puzzle(
        classes, row_of("soll3"),
        engine::goal<level2>(
            {14, 15, 22, 3, 7}, [](level2& l) { return l.open[14]; }, {&level2::open, 31}, "zoom18"));
    // The word lock of the glass jar, readable once the advent box glows.
    engine::register_puzzle(classes, row_of("soll4"),
                            engine::goal<level2>(
                                {8, 1, 16, 16, 25}, [](level2& l) { return l.use[9]; }, {&level2::open, 3}, "zoom21"));
    // The clue-board lock: its code is the clue values in finding order, so
    // it cannot open before all three clues are found.
    engine::PuzzleGoal board = engine::goal<level2>(
        {}, [](level2& l) { return l.th[1] && l.th[13] && l.th[14] && l.open[6] && l.clarray.size() >= 3; },
        {&level2::open, 17}, "zoom23");
    board.targets_from_level = [](engine::Level& l) { return engine::as<level2>(l).clarray; };
    engine::register_puzzle(classes, row_of("soll5"), board);
}

}  // namespace level2
