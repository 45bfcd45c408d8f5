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
        {.panel = 2, .close_rule = [this] { return !(g[7] && g[8]); }},
    };

    // hitobject's table; a clip is sent to its frame when the scene shows it.
    use_rules = {
        // the hammer on the snowman and on the bed: back once each has moved, used up by both
        {.items = {10}, .target = 1, .sets = {&use, 1}, .shows = {"man", 2}, .hides = 10,
         .used_up_when = {{&use, 1}, {&use, 11}}},
        {.items = {10}, .target = 11, .sets = {&use, 11}, .shows = {"bed", 2}, .hides = 10,
         .used_up_when = {{&use, 1}, {&use, 11}}},
        // the broom on the snow pile
        {.items = {15}, .target = 2, .removes = {15}, .sets = {&use, 2}, .shows = {"dust", 2}},
        // the small key on the bin
        {.items = {16}, .target = 3, .removes = {16}, .sets = {&use, 3}, .shows = {"dusbin", 2}, .checkpoint = true},
        // the gear in the cuckoo clock
        {.items = {11}, .target = 4, .removes = {11}, .sets = {&use, 4}, .shows = {"place", 2}},
        // the tile board in its socket
        {.items = {9}, .target = 5, .removes = {9}, .sets = {&use, 5}, .shows = {"puzz", 2}, .checkpoint = true},
        // the first candle in the advent box
        {.items = {7}, .target = 6, .condition = [this] { return gvarr; }, .sets = {&use, 6}, .shows = {"wood", 3},
         .effects = [this] {
             --gcout;
             item(7).child("txt1").set_text(std::to_string(gcout));
         }},
        // the matches light it
        {.items = {8}, .target = 7, .sets = {&use, 7}, .shows = {"wood", 4}},
        // the second candle
        {.items = {7}, .target = 8, .removes = {7}, .sets = {&use, 8}, .shows = {"wood", 7}},
        // the matches light it
        {.items = {8}, .target = 9, .removes = {8}, .sets = {&use, 9}, .shows = {"wood", 8}, .checkpoint = true},
        // the bulb in the lamp
        {.items = {12}, .target = 10, .removes = {12}, .sets = {&use, 10}, .shows = {"numm", 2}},
        // the door key, once the bed is moved
        {.items = {17}, .target = 13, .when = {&use, 11}, .removes = {17}, .sets = {&use, 13}, .shows = {"fdoor", 2},
         .effects = [this] { child("back_btn").visible = false; }},
    };

    // After the pressed pick-up is hidden and its flag set; each runs once.
    pickup_rules = {
        {.when = {&th, 3}, .guard = {&l, 1}, .shows = {"can", 2}},
        {.when = {&th, 13}, .guard = {&l, 2}, .shows = {"storagedevice.stobj13", 2}},
        {.when = {&th, 14}, .guard = {&l, 3}, .shows = {"storagedevice.stobj14", 2}},
        {.when = {&th, 15}, .guard = {&l, 4}, .shows = {"man", 7}},
        {.when = {&th, 9}, .guard = {&l, 5}, .shows = {"box", 3}},
    };

    // Both candles taken: the box they came in is used up.
    piece_rules = {
        {.when = {{&g, 7}, {&g, 8}}, .guard = {&fr, 1}, .removes = {2}},
    };

    // freefun1 after the switch lock (the four ornaments), freefun2 after the
    // clue-board lock (the letter and the two notes).
    removal_rules = {
        {.when = {&open, 1}, .guard = {&fr, 4}, .removes = {3, 4, 5, 6}, .hook = 1},
        {.when = {&open, 17}, .guard = {&fr, 5}, .removes = {1, 13, 14}, .hook = 2},
    };
}

}  // namespace level2
