#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/flags.h"
#include "engine/level.h"
#include "runtime/clip.h"
#include "runtime/event.h"

namespace level3 {

// Level 3: a harvest hall with 36 close-ups. Six seed packets go into six
// bottles whose flowers must bloom in order, three drums go to three dolls,
// a match lights six candles, three feathers complete the turkey, and four
// code locks guard the drawers and the key door on the way to the final
// door. The engine gives the mechanics under level 3's own member names;
// this class fills its tables and keeps the level's progress flags.
class level3 : public engine::Level {
public:
    level3();

    // --- the engine's fields under level 3's names --------------------------
    bool& gameStart = gamestart;
    engine::Flags& temp = th;  // pick-up N taken (stobjN)
    engine::Flags& bt = g;     // drum 1, 2, 3 taken: bt5, bt6, bt7
    int& drcout = gcout;       // drums held, shown on item 9

    // --- progress flags -------------------------------------------------------
    engine::Flags a;   // milestones a1..a36
    engine::Flags b;   // one use done each: b1..b21
    engine::Flags c;   // order items: first-arrival guards c1..c4, stage flags c5..c24
    engine::Flags d;   // guards of the removal rules d1..d18; d19 drum 3 offered
    engine::Flags v;   // bottle K holds the seed of order j: v[(K - 1) * 6 + j]
    engine::Flags hj;  // flower j in bloom: hj1..hj6

    int countv = 0;  // stir count of the mixing bowl in this visit of "z3"
    int countb = 0;  // order items brought to their fourth stage so far
    int countb1 = 0, countb2 = 0, countb3 = 0, countb4 = 0;  // order number of items 21, 22, 23, 24
    std::vector<std::string> array1;  // marks of the order items in the order they arrived

    // --- the mixing bowl's stirring spots (pointer-down) ---------------------------
    void sphit1fn(rt::Event& e);
    void sphit2fn(rt::Event& e);

    // --- completion steps of the use handlers ------------------------------------
    void funn();     // the three feathers on the turkey
    void botfun();   // the six bottles filled
    void dollfun();  // a drum on every doll
    void cfun();     // the six candles lit

    // The flower puzzle's completion check: every bottle of the scene shown
    // has its flower in bloom.
    void botffn();

private:
    void fill_scenes();  // the hub links, zoom buttons, links and entry rows
    void fill_looks();   // the look table
    void fill_items();
    void fill_use_handlers();

    // Gives a child of the level the hand cursor and one of the named handlers.
    void link(const std::string& name, const std::string& handler, void (level3::*fn)(rt::Event&));
    // The stirring spots of "z3", armed at each entry.
    void mixing_completion();
};

// The bottle clip that holds bottle K (bot1_mc1 .. bot6_mc6).
std::string bottle_name(int k);

}  // namespace level3
