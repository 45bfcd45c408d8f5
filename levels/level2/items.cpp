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
        {1, {}, [this] {
             if (open[6]) item(1).child("obj1").goto_and_stop(2);
             return true;
         }},
        {2, {}, [this] { return !(g[7] && g[8]); }},
    };

    // Sends a scene clip to a frame when the scene shows it; elsewhere its
    // look rule gives it that frame at the next entry.
    auto to_frame = [this](const char* clip, int frame) {
        if (rt::Clip* c = find_child(clip)) c->goto_and_stop(frame);
    };

    // item(s), target, extra condition, effects in order
    use_rules = {
        {{10}, 1, {}, [this, to_frame] {  // the hammer on the snowman
             use[1] = true;
             to_frame("man", 2);
             item(10).visible = false;
             if (use[11]) remove_item(10);
         }},
        {{10}, 11, {}, [this, to_frame] {  // the hammer on the bed
             item(10).visible = false;
             use[11] = true;
             to_frame("bed", 2);
             if (use[1]) remove_item(10);
         }},
        {{15}, 2, {}, [this, to_frame] {  // the broom on the snow pile
             remove_item(15);
             use[2] = true;
             to_frame("dust", 2);
         }},
        {{16}, 3, {}, [this, to_frame] {  // the small key on the bin
             remove_item(16);
             use[3] = true;
             to_frame("dusbin", 2);
             interstitial();
         }},
        {{11}, 4, {}, [this, to_frame] {  // the gear in the cuckoo clock
             remove_item(11);
             use[4] = true;
             to_frame("place", 2);
         }},
        {{9}, 5, {}, [this, to_frame] {  // the tile board in its socket
             remove_item(9);
             use[5] = true;
             to_frame("puzz", 2);
             interstitial();
         }},
        {{7}, 6, [this] { return gvarr; }, [this, to_frame] {  // the first candle in the advent box
             --gcout;
             item(7).child("txt1").set_text(std::to_string(gcout));
             use[6] = true;
             to_frame("wood", 3);
         }},
        {{8}, 7, {}, [this, to_frame] {  // the matches light it
             use[7] = true;
             to_frame("wood", 4);
         }},
        {{7}, 8, {}, [this, to_frame] {  // the second candle
             remove_item(7);
             use[8] = true;
             to_frame("wood", 7);
         }},
        {{8}, 9, {}, [this, to_frame] {  // the matches light it
             remove_item(8);
             use[9] = true;
             to_frame("wood", 8);
             interstitial();
         }},
        {{12}, 10, {}, [this, to_frame] {  // the bulb in the lamp
             remove_item(12);
             use[10] = true;
             to_frame("numm", 2);
         }},
        {{17}, 13, [this] { return use[11]; }, [this, to_frame] {  // the door key, once the bed is moved
             remove_item(17);
             use[13] = true;
             child("back_btn").visible = false;
             to_frame("fdoor", 2);
         }},
    };

    // After the pressed pick-up is hidden and its flag set; each runs once.
    pickup_rules = {
        {[this] { return th[3]; }, [this]() -> bool& { return l[1]; }, {}, [to_frame] { to_frame("can", 2); }},
        {[this] { return th[13]; }, [this]() -> bool& { return l[2]; }, {}, [this] { item(13).goto_and_stop(2); }},
        {[this] { return th[14]; }, [this]() -> bool& { return l[3]; }, {}, [this] { item(14).goto_and_stop(2); }},
        {[this] { return th[15]; }, [this]() -> bool& { return l[4]; }, {}, [to_frame] { to_frame("man", 7); }},
        {[this] { return th[9]; }, [this]() -> bool& { return l[5]; }, {}, [to_frame] { to_frame("box", 3); }},
    };

    // Both candles taken: the box they came in is used up.
    piece_rules = {
        {[this] { return g[7] && g[8]; }, [this]() -> bool& { return fr[1]; }, {2}, {}},
    };

    // freefun1 after the switch lock (the four ornaments), freefun2 after the
    // clue-board lock (the letter and the two notes).
    removal_rules = {
        {[this] { return open[1]; }, [this]() -> bool& { return fr[4]; }, {3, 4, 5, 6}, {}, 1},
        {[this] { return open[17]; }, [this]() -> bool& { return fr[5]; }, {1, 13, 14}, {}, 2},
    };
}

}  // namespace level2
