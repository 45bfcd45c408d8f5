#pragma once

#include <string>

#include "engine/flags.h"
#include "engine/level.h"
#include "runtime/clip.h"
#include "runtime/event.h"

namespace level1 {

// Level 1: a dining room with 24 close-ups, twenty items, six corn cobs
// counted on item 18 and seven mini-puzzles. The engine gives the mechanics;
// this class fills its tables (scenes, links, panels, rules, hooks) and keeps
// the level's progress flags.
class level1 : public engine::Level {
public:
    level1();

    // --- progress flags (th and g are the engine's) ----------------------
    engine::Flags use;   // a use on target N has been made
    engine::Flags open;  // scene-clip steps and solved puzzles
    engine::Flags fr;    // one-shot guards of removals
    engine::Flags t;     // one-shot guards of the flower rule (t11) and the piece rule (t12)
    engine::Flags l, ll, lll;  // flower n stands in pot 1, 2, 3 of the sorting puzzle

    int sp1 = 0;   // items used on the flower
    int k = 0;     // cans 1 and 2 tapped in this visit of "zoom22"
    int kk1 = 0;   // can 1 tapped in this visit
    int kk2 = 0;   // can 2 tapped in this visit
    int toyc = 0;  // the cup of the cup game that holds the prize (1 to 3)

    // Arms cans 1 and 2 for the two taps that open the fruit basket.
    void swapfun();
    // Pointer-down on cans 1 and 2.
    void click_fun1(rt::Event& e);

private:
    void fill_scenes();  // the hub links, zoom buttons, links and entry rows
    void fill_looks();   // the look table
    void fill_items();

    // The countdown of item 18 on the six cans.
    void countdown();
    // Item 11 used on pot `pot` of the sorting puzzle.
    void fill_pot(int pot);
};

}  // namespace level1
