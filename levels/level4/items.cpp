// Level 4's items: the examine panels, the pick-up rules, the back grant and
// the puzzle hooks.
#include <string>
#include <vector>

#include "levels/level4/level4.h"

namespace level4 {

namespace {

// A pick-up rule: once pick-up `taken` is in, item `removes` (the container
// that held it) is removed, guarded by fr`guard`.
struct PickupRow {
    int taken;
    int guard;
    int removes;
};

constexpr PickupRow pickup_rows[] = {
    {8, 1, 2}, {15, 2, 3}, {1, 3, 4}, {9, 4, 5}, {19, 5, 6}, {17, 6, 7}, {13, 7, 10}, {21, 8, 17},
};

// A puzzle hook: freefun`hook`, run when open`when`, guarded by fr`guard`.
struct HookRow {
    int hook;
    int when;
    int guard;
    std::vector<int> removes;
};

const std::vector<HookRow> hook_rows = {
    {1, 24, 10, {1}},
    {2, 25, 9, {9, 11, 12}},
    {3, 18, 11, {8}},
};

}  // namespace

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
    pickup_rules.clear();
    for (const PickupRow& row : pickup_rows)
        pickup_rules.push_back({[this, &row] { return th[row.taken]; }, {&fr, row.guard}, {row.removes}});

    // Item 18 comes with the first Back press after the tin was opened,
    // unless its matches were picked up first.
    back_grant = engine::BackGrant{[this] { return use[1]; }, {&th, 18}, 18};
}

void level4::fill_hooks() {
    removal_rules.clear();
    for (const HookRow& row : hook_rows)
        removal_rules.push_back({[this, &row] { return open[row.when]; }, {&fr, row.guard}, row.removes, row.hook});
}

}  // namespace level4
