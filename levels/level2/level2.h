#pragma once

#include <string>
#include <vector>

#include "engine/flags.h"
#include "engine/level.h"
#include "runtime/clip.h"

namespace level2 {

// Level 2: a holiday living room with 27 close-ups, seventeen items, two
// candles counted on item 7, three clues whose finding order sets the last
// lock, and five mini-puzzles. The engine gives the mechanics; this class
// fills its tables (scenes, links, panels, rules, hooks), keeps the level's
// progress flags and records the clue order.
class level2 : public engine::Level {
public:
    level2();

    // --- progress flags (th and g are the engine's) ----------------------
    engine::Flags use;   // a use on target N has been made
    engine::Flags open;  // a clip's button pressed or a mini-puzzle solved
    engine::Flags fr;    // one-shot guards of removals (fr1, fr4, fr5)
    engine::Flags l;     // one-shot guards of the five pick-up rules
    engine::Flags pan;   // clue N recorded

    // --- clue order ------------------------------------------------------
    std::vector<int> clarray;  // clue values in the order they were found
    int cln = 0;               // clues found so far
    int cln1 = 0, cln2 = 0, cln3 = 0;  // each clue's place in that order

    // Records clue 1, 2 or 3 the first time it is shown; later calls change
    // nothing. Returns the clue's place in the order.
    int record_clue(int clue);
    // The order field of a clue (cln1..cln3).
    int& order_of(int clue);

    // Shows item 10 in the bar again after the snowman or the bed has
    // moved, unless both of its uses are done (it was then used up).
    void show_item10_again();

private:
    void fill_scenes();  // the hub links, zoom buttons, links and entry rows
    void fill_looks();   // the look table
    void fill_items();
};

}  // namespace level2
