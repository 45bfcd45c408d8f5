// Level 1's items: examine panels and their close rules, the use rules of
// hitobject, the pick-up rules, the piece rule, the back grant, the puzzle
// hooks, and the two cans that open the fruit basket.
#include <string>

#include "levels/level1/level1.h"
#include "runtime/event.h"

namespace level1 {

namespace {
std::string str(int n) { return std::to_string(n); }
}  // namespace

void level1::fill_items() {
    // panel, item; the item's picture by flag (the last set wins); the
    // pick-up whose taking uses the item up
    const std::vector<engine::PanelRow> panel_rows = {
        {1, 1, {{{&open, 19}, 2}, {{&use, 4}, 9}, {{&use, 5}, 10}, {{&use, 6}, 13}, {{&open, 20}, 14}}},
        {2, 2,
         {{{&open, 13}, 2}, {{&open, 14}, 3}, {{&open, 15}, 4}, {{&open, 16}, 5}, {{&open, 17}, 6}, {{&open, 18}, 7}},
         {&th, 14}},
        {3, 3, {}, {&th, 16}},
        {4, 4, {{{&use, 7}, 5}, {{&use, 8}, 11}}, {&th, 17}},
        {5, 20, {{{&open, 24}, 2}}},
    };
    for (const engine::PanelRow& row : panel_rows) panels.push_back(panel_rules_of(row));

    // hitobject's table: items, target, extra condition; items removed, flag
    // set, clip sent to a frame, checkpoint; the rule's own steps.
    auto countdown_step = [this] { countdown(); };
    auto can = [this, countdown_step](int target, const char* clip) {
        return engine::UseRule{{18}, target, [this] { return gvarr; }, {}, {&use, target}, {clip, 2}, false, countdown_step};
    };
    auto pot = [this](int target) {
        return engine::UseRule{.items = {11}, .target = target, .effects = [this, target] { fill_pot(target - 20); }};
    };
    use_rules = {
        // item 10 comes back at the end of the cake's animation, used up by both uses
        {.items = {10}, .target = 1, .sets = {&use, 1}, .shows = {"cake", 2}, .hides = 10,
         .used_up_when = {{&use, 1}, {&use, 4}}},
        {.items = {10}, .target = 4, .sets = {&use, 4}, .shows = {"panel1_mc.pum", 3}, .checkpoint = true, .hides = 10,
         .used_up_when = {{&use, 1}, {&use, 4}}},
        {{12}, 2, {}, {12}, {&use, 2}, {"drumps", 2}, true},
        {{13}, 3, {}, {13}, {&use, 3}, {"lock", 2}},
        {{9}, 5, {}, {9}, {&use, 5}, {"panel1_mc.pum", 10}},
        // item 19 comes back at the end of the lid's animation, used up by both uses
        {.items = {19}, .target = 6, .sets = {&use, 6}, .shows = {"panel1_mc.pum", 11}, .checkpoint = true, .hides = 19,
         .used_up_when = {{&use, 6}, {&use, 8}}},
        {{8}, 7, {}, {8}, {&use, 7}, {"panel4_mc.battle", 2}, true,
         [this] { panel(4).child("hitstobj7").visible = false; }},
        {.items = {19}, .target = 8, .sets = {&use, 8}, .shows = {"panel4_mc.battle", 6}, .hides = 19,
         .used_up_when = {{&use, 6}, {&use, 8}}},
        {{14}, 9, {}, {14}, {&use, 9}, {"can4", 2}},
        {.items = {5, 6, 7}, .target = 11, .effects = [this] {
             const int used = selected_id();
             ++sp1;
             use[11] = true;
             if (sp1 == 3) {
                 use[12] = true;
                 child("flower").goto_and_stop(11);
             } else {
                 child("flower").goto_and_stop(3);
             }
             remove_item(used);
         }},
        can(15, "can1"),
        can(16, "can2"),
        can(17, "can3"),
        {{18}, 18, [this] { return th[19] && gvarr; }, {}, {&use, 18}, {"can4", 5}, false, countdown_step},
        can(19, "can5"),
        can(20, "can6"),
        pot(21),
        pot(22),
        pot(23),
    };

    // addstoragefunction's rules, after the pick-up's flag and before the
    // addition: condition, guard, items removed, hook, clip sent to a frame.
    pickup_rules = {
        {[this] { return th[11]; }, {&t, 11}, {}, 0, {"flower", 2}},
        {[this] { return th[14]; }, {&fr, 1}, {2}},
        {[this] { return th[16]; }, {&fr, 2}, {3}},
        {[this] { return th[17]; }, {&fr, 3}, {4}},
    };

    // addfun1's rule: the cup game's prize cup shows its piece taken.
    piece_rules = {
        {[this] { return g[22]; }, {&t, 12}, {}, 0, {}, [this] {
             if (toyc >= 1 && toyc <= 3) descendant("cup2.toypuz.m" + str(toyc)).goto_and_stop(4);
         }},
    };

    back_grant = engine::BackGrant{[this] { return use[9]; }, {&th, 19}, 19};

    // freefun1 (sol2), freefun2 (sol3), freefun3 (sol7): the items the puzzle used.
    removal_rules = {
        {[this] { return open[2]; }, {&fr, 4}, {20}, 1},
        {[this] { return open[3]; }, {&fr, 5}, {15, 16, 17}, 2},
        {[this] { return open[35]; }, {&fr, 6}, {1}, 3},
    };
}

void level1::countdown() {
    --gcout;
    item(18).child("txt1").set_text(str(gcout));
    if (gcout == 0) {
        swapfun();
        remove_item(18);
    }
}

void level1::fill_pot(int pot) {
    engine::Flags* in_pot[] = {&l, &ll, &lll};
    for (int n = 21; n <= 23; ++n) child("hitstobj" + str(n)).visible = false;
    rt::Clip& p = descendant("flowpuz.flo" + str(pot));
    for (int n = 1; n <= 9; ++n) {
        p.child("f" + str(n)).visible = true;
        (*in_pot[pot - 1])[n] = true;
    }
    remove_item(11);
    use[20 + pot] = true;
}

void level1::swapfun() {
    for (const char* can : {"can1", "can2"}) on_press(child(can), "click_fun1", [this](rt::Event& e) { click_fun1(e); });
}

void level1::click_fun1(rt::Event& e) {
    if (open[30]) return;
    const int can = number_after(e.current_target->name(), 3);
    if (can == 1 && kk1 == 0) {
        kk1 = 1;
        ++k;
    }
    if (can == 2 && kk2 == 0) {
        kk2 = 1;
        ++k;
    }
    if (k == 2) {
        child("fruits").goto_and_stop(2);
        child("can1").goto_and_stop(4);
        child("can2").goto_and_stop(4);
        open[30] = true;
        interstitial();
    }
}

}  // namespace level1
