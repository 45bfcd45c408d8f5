// Level 4's items: the examine panels with their opening extras and close
// rules, the pick-up rules, the back grant and the puzzle hooks.
#include <string>
#include <vector>

#include "levels/level4/level4.h"

namespace level4 {

namespace {

// One step of a close rule: the item's picture goes to `frame` if open flag `open`.
struct PictureStep {
    int open;
    int frame;
};

// One examine panel: the item it shows, the tilt flag its opening sets (0:
// none), the picture steps of its close rule (a later step wins) and the
// pick-up whose taking uses the item up (0: the item always comes back).
struct PanelRow {
    int panel;
    int item;
    int tilt_flag;
    std::vector<PictureStep> picture;
    int used_up_by;
};

const std::vector<PanelRow> panel_rows = {
    {1, 1, 0, {}, 0},
    {2, 2, 1, {{4, 5}}, 8},
    {3, 3, 2, {{6, 5}}, 15},
    {4, 4, 0, {{7, 2}, {8, 5}}, 1},
    {5, 5, 3, {{9, 2}, {10, 6}}, 9},
    {6, 6, 0, {{11, 2}, {12, 3}, {13, 4}, {14, 7}}, 19},
    {7, 7, 0, {{15, 2}, {16, 3}, {17, 4}}, 17},
    {8, 8, 0, {{18, 3}}, 0},
    {9, 9, 0, {{19, 2}, {20, 3}, {21, 4}}, 0},
    {10, 10, 0, {{22, 2}, {23, 4}}, 13},
    {11, 17, 0, {{28, 2}}, 21},
};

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
    panels.clear();
    for (const PanelRow& row : panel_rows) {
        engine::PanelRules p;
        p.panel = row.panel;
        if (row.tilt_flag) p.opening_extras = [this, &row] { ll[row.tilt_flag] = true; };
        p.close_rule = [this, &row] {
            if (row.tilt_flag) ll[row.tilt_flag] = false;
            int frame = 0;
            for (const PictureStep& s : row.picture)
                if (open[s.open]) frame = s.frame;
            if (frame) item(row.item).child("obj" + std::to_string(row.item)).goto_and_stop(frame);
            return row.used_up_by == 0 || !th[row.used_up_by];
        };
        panels.push_back(std::move(p));
    }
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
