// Level 2's items: the two examine panels and their close rules, the use
// rules of hitobject, the pick-up rules, the piece rule, the puzzle hooks and
// the clue order.
#include <stdexcept>

#include "levels/level2/level2.h"

namespace level2 {

namespace {

// The three clues: the value each adds to the code of the clue-board lock.
struct Clue {
    int number;
    int value;
};
constexpr Clue clues[] = {{1, 6}, {2, 2}, {3, 3}};

}  // namespace

int& level2::order_of(int clue) {
    switch (clue) {
        case 1: return cln1;
        case 2: return cln2;
        case 3: return cln3;
        default: throw std::out_of_range("level2 has no clue " + std::to_string(clue));
    }
}

int level2::record_clue(int clue) {
    int& order = order_of(clue);
    if (!pan[clue]) {
        pan[clue] = true;
        for (const Clue& c : clues)
            if (c.number == clue) clarray.push_back(c.value);
        ++cln;
        order = cln;
    }
    return order;
}

void level2::show_item10_again() {
    rt::Clip& hammer = item(10);
    hammer.visible = true;
    if (use[1] && use[11]) hammer.visible = false;
}

void level2::fill_items() {
    // Panel 1 holds the letter with clue 1; panel 2 the box with the two candles.
    panels = {
        panel_rules_of({1, 1, {{{&open, 6}, 2}}}),
        {2, {}, [this] { return !(g[7] && g[8]); }},
    };

    // hitobject's table: items, target, extra condition; items removed, flag
    // set, clip sent to a frame (when the scene shows it), checkpoint; the
    // rule's own steps.
    use_rules = {
        // the hammer on the snowman and on the bed: back once each has moved, used up by both
        {.items = {10}, .target = 1, .sets = {&use, 1}, .shows = {"man", 2}, .hides = 10,
         .used_up_when = {{&use, 1}, {&use, 11}}},
        {.items = {10}, .target = 11, .sets = {&use, 11}, .shows = {"bed", 2}, .hides = 10,
         .used_up_when = {{&use, 1}, {&use, 11}}},
        {{15}, 2, {}, {15}, {&use, 2}, {"dust", 2}},          // the broom on the snow pile
        {{16}, 3, {}, {16}, {&use, 3}, {"dusbin", 2}, true},  // the small key on the bin
        {{11}, 4, {}, {11}, {&use, 4}, {"place", 2}},         // the gear in the cuckoo clock
        {{9}, 5, {}, {9}, {&use, 5}, {"puzz", 2}, true},      // the tile board in its socket
        // the first candle in the advent box
        {{7}, 6, [this] { return gvarr; }, {}, {&use, 6}, {"wood", 3}, false, [this] {
             --gcout;
             item(7).child("txt1").set_text(std::to_string(gcout));
         }},
        {{8}, 7, {}, {}, {&use, 7}, {"wood", 4}},             // the matches light it
        {{7}, 8, {}, {7}, {&use, 8}, {"wood", 7}},            // the second candle
        {{8}, 9, {}, {8}, {&use, 9}, {"wood", 8}, true},      // the matches light it
        {{12}, 10, {}, {12}, {&use, 10}, {"numm", 2}},        // the bulb in the lamp
        // the door key, once the bed is moved
        {{17}, 13, [this] { return use[11]; }, {17}, {&use, 13}, {"fdoor", 2}, false,
         [this] { child("back_btn").visible = false; }},
    };

    // After the pressed pick-up is hidden and its flag set; each runs once:
    // condition, guard, items removed, hook, clip sent to a frame.
    pickup_rules = {
        {[this] { return th[3]; }, {&l, 1}, {}, 0, {"can", 2}},
        {[this] { return th[13]; }, {&l, 2}, {}, 0, {"storagedevice.stobj13", 2}},
        {[this] { return th[14]; }, {&l, 3}, {}, 0, {"storagedevice.stobj14", 2}},
        {[this] { return th[15]; }, {&l, 4}, {}, 0, {"man", 7}},
        {[this] { return th[9]; }, {&l, 5}, {}, 0, {"box", 3}},
    };

    // Both candles taken: the box they came in is used up.
    piece_rules = {
        {[this] { return g[7] && g[8]; }, {&fr, 1}, {2}},
    };

    // freefun1 after the switch lock (the four ornaments), freefun2 after the
    // clue-board lock (the letter and the two notes).
    removal_rules = {
        {[this] { return open[1]; }, {&fr, 4}, {3, 4, 5, 6}, 1},
        {[this] { return open[17]; }, {&fr, 5}, {1, 13, 14}, 2},
    };
}

}  // namespace level2
