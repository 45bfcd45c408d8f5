// Level 4's items: the examine panels, the pick-up rules, the back grant and
// the puzzle hooks.
#include <string>
#include <vector>

#include "levels/level4/level4.h"

namespace level4 {

void level4::fill_panels() {
    // panel, item; the item's picture by flag (the last set wins); the
    // pick-up whose taking uses the item up; the tilt flag set while open
    const std::vector<engine::PanelRow> rows = {
        {1, 1},
        {2, 2, {{{&open, 4}, 5}}, {&th, 8}, {&ll, 1}},
        {3, 3, {{{&open, 6}, 5}}, {&th, 15}, {&ll, 2}},
        {4, 4, {{{&open, 7}, 2}, {{&open, 8}, 5}}, {&th, 1}},
        {5, 5, {{{&open, 9}, 2}, {{&open, 10}, 6}}, {&th, 9}, {&ll, 3}},
        {6, 6, {{{&open, 11}, 2}, {{&open, 12}, 3}, {{&open, 13}, 4}, {{&open, 14}, 7}}, {&th, 19}},
        {7, 7, {{{&open, 15}, 2}, {{&open, 16}, 3}, {{&open, 17}, 4}}, {&th, 17}},
        {8, 8, {{{&open, 18}, 3}}},
        {9, 9, {{{&open, 19}, 2}, {{&open, 20}, 3}, {{&open, 21}, 4}}},
        {10, 10, {{{&open, 22}, 2}, {{&open, 23}, 4}}, {&th, 13}},
        {11, 17, {{{&open, 28}, 2}}, {&th, 21}},
    };
    panels.clear();
    for (const engine::PanelRow& row : rows) panels.push_back(panel_rules_of(row));
}

void level4::fill_pickup_rules() {
    // Once a pick-up is in, the item that held it is removed.
    pickup_rules = {
        {.when = {&th, 8}, .guard = {&fr, 1}, .removes = {2}},
        {.when = {&th, 15}, .guard = {&fr, 2}, .removes = {3}},
        {.when = {&th, 1}, .guard = {&fr, 3}, .removes = {4}},
        {.when = {&th, 9}, .guard = {&fr, 4}, .removes = {5}},
        {.when = {&th, 19}, .guard = {&fr, 5}, .removes = {6}},
        {.when = {&th, 17}, .guard = {&fr, 6}, .removes = {7}},
        {.when = {&th, 13}, .guard = {&fr, 7}, .removes = {10}},
        {.when = {&th, 21}, .guard = {&fr, 8}, .removes = {17}},
    };

    // Item 18 comes with the first Back press after the tin was opened,
    // unless its matches were picked up first.
    back_grant = engine::BackGrant{.when = {&use, 1}, .guard = {&th, 18}, .item = 18};
}

void level4::fill_hooks() {
    // freefun1..3, the success hooks of solu1..solu3, each once its flag is set.
    removal_rules = {
        {.when = {&open, 24}, .guard = {&fr, 10}, .removes = {1}, .hook = 1},
        {.when = {&open, 25}, .guard = {&fr, 9}, .removes = {9, 11, 12}, .hook = 2},
        {.when = {&open, 18}, .guard = {&fr, 11}, .removes = {8}, .hook = 3},
    };
}

}  // namespace level4
