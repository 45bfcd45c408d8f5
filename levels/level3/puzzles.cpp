// Level 3's mini-puzzles: the six pegs of puzzle3, which set their flags
// one by one and have no goal of their own, and the three locks puzzle4
// (letter dials, with the candles lit), puzzle5 (the grid, with the pattern
// card read) and puzzle6 (letter dials, with the turkey's word shown).
#include "levels/level3/puzzles.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/mini_puzzle.h"
#include "levels/level3/level3.h"
#include "levels/level3/scripted_clip.h"

namespace level3 {

namespace {

using K = engine::PuzzleKind;

// class, level, parts (prefix, first, last, states), start delay, success
// delay, hook (moveinventory or none), kind, deviation, and the listener
// names, numbered like the class: startfunN, puzzlefnN
const std::vector<engine::PuzzleRow> rows = {
    {"puzzle3", 3, {{"p", 1, 6, 3}}, 100, std::nullopt, 0, K::no_goal,
     "no goal test: a press steps a part up to frame 3, where it stays", "startfun3", "puzzlefn3"},
    {"puzzle4", 3, {{"l", 1, 6, 27}}, 100, 100, 0, K::stepping, "", "startfun4", "puzzlefn4"},
    {"puzzle5", 3, {{"f", 1, 9, 3}}, 100, 100, engine::moveinventory_hook, K::stepping, "", "startfun5", "puzzlefn5"},
    {"puzzle6", 3, {{"ll", 1, 6, 27}}, 100, 100, 0, K::stepping, "two-letter prefix", "startfun6", "puzzlefn6"},
};

const engine::PuzzleRow& row_of(const std::string& class_name) { return engine::find_puzzle_row(rows, class_name); }

// puzzle3: a press turns a peg one stage on, up to its last, where it stays;
// the peg's own frame 3 sets its flag. Nothing is ever solved here.
class Puzzle3 : public engine::MiniPuzzle {
public:
    Puzzle3() : MiniPuzzle(row_of("puzzle3"), {}) {}

protected:
    int stepped_frame(const std::string&, int, int frame, int states) override {
        return frame < states ? frame + 1 : frame;
    }
    bool goal_reached() override { return false; }
};

// The pegs p1..p6 of puzzle3: frame 3 sets a5..a10.
struct PegRow {
    const char* class_name;
    int sets_a;
};

const std::vector<PegRow> pegs = {
    {"fgt_819", 5},      {"fgtcopy_820", 6},  {"fgtcopy2_821", 7},
    {"fgtcopy3_822", 8}, {"fgtcopy4_823", 9}, {"fgtcopy5_824", 10},
};

std::vector<ScriptedRow> peg_rows() {
    std::vector<ScriptedRow> rows;
    for (const PegRow& p : pegs) rows.push_back({p.class_name, {{1, {stop_here()}}, {3, {sets(a_flag(p.sets_a))}}}});
    // fgbt_818 shows the pegs as they stand, taking no presses.
    rows.push_back({"fgbt_818",
                    {{1, {stop_here()}}, {2, {custom([](rt::Clip& c, level3& l) {
                                              for (int i = 1; i <= 6; ++i)
                                                  if (l.a[4 + i]) c.child("p" + std::to_string(i)).goto_and_stop(3);
                                          })}}}});
    return rows;
}

}  // namespace

const std::vector<engine::PuzzleRow>& puzzle_rows() { return rows; }

void register_puzzles(rt::ClassRegistry& classes) {
    classes.add("puzzle3", [] { return std::make_shared<Puzzle3>(); });
    // T H A N K S on dials whose frame 2 shows A: the candles spell it once lit
    engine::register_puzzle(classes, row_of("puzzle4"),
                            engine::goal<level3>(
                                {21, 9, 2, 15, 12, 20}, [](level3& l) { return l.a.all(20, 25); }, a_flag(26), "z1"));
    // the pattern of the card of panel 4
    engine::register_puzzle(classes, row_of("puzzle5"),
                            engine::goal<level3>(
                                {2, 3, 2, 3, 2, 3, 2, 3, 2}, [](level3& l) { return l.a[31]; }, a_flag(27), "z24"));
    // T U R K E Y, the word the completed turkey shows
    engine::register_puzzle(classes, row_of("puzzle6"),
                            engine::goal<level3>(
                                {21, 22, 19, 12, 6, 26}, [](level3& l) { return l.a[32]; }, a_flag(28), "z28"));
    static const std::vector<ScriptedRow> rows = peg_rows();
    register_rows(classes, rows);
}

}  // namespace level3
