// Level 1's items: examine panels and their close rules, the use rules of
// hitobject, the pick-up rules, the piece rule, the back grant, the puzzle
// hooks, and the two cans that open the fruit basket.
#include <string>

#include "levels/level1/level1.h"
#include "runtime/event.h"

namespace level1 {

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

    // hitobject's table.
    auto countdown_step = [this] { countdown(); };
    auto can = [this, countdown_step](int target, const char* clip) {
        return engine::UseRule{.items = {18}, .target = target, .condition = [this] { return gvarr; },
                               .sets = {&use, target}, .shows = {clip, 2}, .effects = countdown_step};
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
        {.items = {12}, .target = 2, .removes = {12}, .sets = {&use, 2}, .shows = {"drumps", 2}, .checkpoint = true},
        {.items = {13}, .target = 3, .removes = {13}, .sets = {&use, 3}, .shows = {"lock", 2}},
        {.items = {9}, .target = 5, .removes = {9}, .sets = {&use, 5}, .shows = {"panel1_mc.pum", 10}},
        // item 19 comes back at the end of the lid's animation, used up by both uses
        {.items = {19}, .target = 6, .sets = {&use, 6}, .shows = {"panel1_mc.pum", 11}, .checkpoint = true, .hides = 19,
         .used_up_when = {{&use, 6}, {&use, 8}}},
        {.items = {8}, .target = 7, .removes = {8}, .sets = {&use, 7}, .shows = {"panel4_mc.battle", 2},
         .checkpoint = true, .effects = [this] { panel(4).child("hitstobj7").visible = false; }},
        {.items = {19}, .target = 8, .sets = {&use, 8}, .shows = {"panel4_mc.battle", 6}, .hides = 19,
         .used_up_when = {{&use, 6}, {&use, 8}}},
        {.items = {14}, .target = 9, .removes = {14}, .sets = {&use, 9}, .shows = {"can4", 2}},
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
        {.items = {18}, .target = 18, .when = {&th, 19}, .condition = [this] { return gvarr; }, .sets = {&use, 18},
         .shows = {"can4", 5}, .effects = countdown_step},
        can(19, "can5"),
        can(20, "can6"),
        pot(21),
        pot(22),
        pot(23),
    };

    // addstoragefunction's rules, after the pick-up's flag and before the
    // addition.
    pickup_rules = {
        {.when = {&th, 11}, .guard = {&t, 11}, .shows = {"flower", 2}},
        {.when = {&th, 14}, .guard = {&fr, 1}, .removes = {2}},
        {.when = {&th, 16}, .guard = {&fr, 2}, .removes = {3}},
        {.when = {&th, 17}, .guard = {&fr, 3}, .removes = {4}},
    };

    // addfun1's rule: the cup game's prize cup shows its piece taken.
    piece_rules = {
        {.when = {&g, 22}, .guard = {&t, 12}, .effect = [this] {
             if (toyc >= 1 && toyc <= 3) descendant("cup2.toypuz.m" + std::to_string(toyc)).goto_and_stop(4);
         }},
    };

    back_grant = engine::BackGrant{.when = {&use, 9}, .guard = {&th, 19}, .item = 19};

    // freefun1 (sol2), freefun2 (sol3), freefun3 (sol7): the items the puzzle used.
    removal_rules = {
        {.when = {&open, 2}, .guard = {&fr, 4}, .removes = {20}, .hook = 1},
        {.when = {&open, 3}, .guard = {&fr, 5}, .removes = {15, 16, 17}, .hook = 2},
        {.when = {&open, 35}, .guard = {&fr, 6}, .removes = {1}, .hook = 3},
    };
}

void level1::countdown() {
    --gcout;
    item(18).child("txt1").set_text(std::to_string(gcout));
    if (gcout == 0) {
        swapfun();
        remove_item(18);
    }
}

void level1::fill_pot(int pot) {
    engine::Flags* in_pot[] = {&l, &ll, &lll};
    for (int n = 21; n <= 23; ++n) child("hitstobj" + std::to_string(n)).visible = false;
    rt::Clip& p = descendant("flowpuz.flo" + std::to_string(pot));
    for (int n = 1; n <= 9; ++n) {
        p.child("f" + std::to_string(n)).visible = true;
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
