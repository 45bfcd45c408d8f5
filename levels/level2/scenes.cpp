// Level 2's scenes: the hub link table, the zoom buttons, one entry script
// per frame and the look rules the scripts re-apply from the flags.
#include <stdexcept>
#include <string>
#include <vector>

#include "levels/level2/level2.h"

namespace level2 {

namespace {

using FlagFamily = engine::Flags level2::*;

// One look rule: when the flag holds, the object goes to `frame` (0: hidden).
struct LookRule {
    FlagFamily flags;
    int number;
    int frame;
};

// The look of one scene object; its rules are tested in order and the last
// that holds decides, so the object moves once, straight to that frame
// (the engine's look rule, engine::LookMoves::to_last_that_holds).
struct Look {
    const char* key;   // how the scene table names it
    const char* path;  // where it sits under the level
    std::vector<LookRule> rules;
};

using engine::hidden;

// In the order the entry scripts apply them.
const std::vector<Look>& look_table() {
    static const std::vector<Look> table = {
        {"can", "can", {{&level2::th, 3, 2}}},
        {"thing4", "thing4", {{&level2::th, 4, hidden}}},
        {"thing6", "thing6", {{&level2::th, 6, hidden}}},
        {"cu1", "cup.cu1", {{&level2::open, 1, 2}}},
        {"cu2", "cup.cu2", {{&level2::open, 31, 2}}},
        {"num", "glass.num", {{&level2::use, 10, 4}, {&level2::open, 3, 5}}},
        {"cr", "cup.cr", {{&level2::open, 5, 2}}},
        {"friut", "friut",
         {{&level2::open, 7, 2}, {&level2::open, 8, 3}, {&level2::open, 9, 4}, {&level2::open, 10, 5},
          {&level2::open, 11, 6}}},
        {"box", "box", {{&level2::th, 9, 2}}},
        {"cal", "cal", {{&level2::open, 13, 4}, {&level2::open, 14, 7}}},
        {"wood", "wood",
         {{&level2::open, 15, 2}, {&level2::use, 6, 3}, {&level2::use, 7, 5}, {&level2::open, 16, 6},
          {&level2::use, 8, 7}, {&level2::use, 9, 9}, {&level2::open, 33, 10}}},
        {"cn", "cup.cn", {{&level2::open, 17, 2}}},
        {"wd", "woodcup.wd", {{&level2::open, 18, 2}}},  // and its puzz, below
        {"dusbin", "dusbin", {{&level2::use, 3, 8}}},
        {"man", "man", {{&level2::use, 1, 6}}},
        {"dust", "dust", {{&level2::use, 2, 7}}},
        {"place", "place", {{&level2::use, 4, 5}}},
        {"bed", "bed", {{&level2::use, 11, 5}}},
        {"fdoor", "fdoor", {{&level2::use, 13, 4}}},
        {"puzz", "puzz", {{&level2::use, 5, 2}}},
        {"numm", "numm", {{&level2::use, 10, 4}}},
    };
    return table;
}

const Look& look_of(const std::string& key) {
    for (const Look& look : look_table())
        if (key == look.key) return look;
    throw std::logic_error("level2 has no look rule for '" + key + "'");
}

// A zoom button: handler zsssfunN leads to `target`; the entry script of its
// scene hides it once what lies behind it is done.
struct ZoomRow {
    const char* button;
    int number;
    const char* target;
    FlagFamily hidden_flags;  // nullptr: never hidden
    int hidden_number;
};

const std::vector<ZoomRow>& zoom_table() {
    static const std::vector<ZoomRow> table = {
        {"zss1", 1, "zoom15", nullptr, 0},          {"zss2", 2, "zoom10", nullptr, 0},
        {"zss3", 3, "zoom16", nullptr, 0},          {"zss4", 4, "zoom5", &level2::open, 1},
        {"zss5", 5, "zoom8", nullptr, 0},           {"zss41", 41, "zoom24", nullptr, 0},
        {"zss411", 411, "zoom21", nullptr, 0},      {"zss51", 51, "zoom11", &level2::use, 4},
        {"zss6", 6, "zoom14", &level2::open, 18},   {"zss7", 7, "zoom17", &level2::open, 31},
        {"zss8", 8, "zoom20", &level2::open, 3},    {"zss9", 9, "zoom22", &level2::open, 17},
    };
    return table;
}

// One row of the scene table: what the entry script arms besides the
// engine's part, and whose looks it re-applies.
struct SceneRow {
    int frame;
    const char* label;
    const char* parent;  // "" on the hub
    std::vector<const char*> zoom_buttons;
    std::vector<const char*> pickups;  // the level's own pick-ups armed here
    std::vector<const char*> looks;
};

const std::vector<SceneRow>& scene_table() {
    static const std::vector<SceneRow> table = {
        {1, "bg1", "", {}, {},
         {"can", "thing4", "thing6", "cu1", "cu2", "num", "cr", "friut", "box", "cal", "wood", "cn", "man", "dust",
          "place", "bed", "fdoor"}},
        {2, "zoom1", "bg1", {"zss1", "zss2"}, {}, {"cu1", "cu2", "cr", "cn", "wd", "dusbin"}},
        {3, "zoom2", "bg1", {}, {}, {"can"}},
        {4, "zoom3", "bg1", {"zss3"}, {"thing4", "thing6"}, {"box", "cal"}},
        {5, "zoom4", "bg1", {}, {}, {"cr"}},
        {6, "zoom5", "zoom6", {}, {}, {}},
        {7, "zoom6", "bg1", {"zss4"}, {}, {"cu1", "cu2"}},
        {8, "zoom7", "bg1", {"zss5"}, {}, {"cu1", "cu2", "cr", "friut", "man", "place"}},
        {9, "zoom8", "zoom7", {}, {}, {"friut", "man"}},
        {10, "zoom9", "bg1", {"zss41", "zss411"}, {}, {"can", "num", "dust", "bed"}},
        {11, "zoom10", "zoom1", {}, {}, {"wd", "dusbin"}},
        {12, "zoom11", "zoom12", {}, {}, {}},
        {13, "zoom12", "bg1", {"zss51"}, {}, {"place"}},
        {14, "zoom13", "bg1", {}, {}, {"box", "cal"}},
        {15, "zoom14", "zoom15", {}, {}, {"puzz"}},
        {16, "zoom15", "zoom1", {"zss6"}, {}, {"wd"}},
        {17, "zoom16", "zoom3", {}, {}, {"thing6", "box", "cal"}},
        {18, "zoom17", "zoom18", {}, {}, {}},
        {19, "zoom18", "bg1", {"zss7"}, {}, {"cu1", "cu2"}},
        {20, "zoom19", "bg1", {}, {}, {"wood"}},
        {21, "zoom20", "zoom21", {}, {}, {"numm"}},
        {22, "zoom21", "bg1", {"zss8"}, {}, {"can", "num"}},
        {23, "zoom22", "zoom23", {}, {}, {}},
        {24, "zoom23", "bg1", {"zss9"}, {}, {"cn"}},
        {25, "zoom24", "bg1", {}, {}, {"can", "num", "bed", "fdoor"}},
        {26, "zoom25", "bg1", {}, {}, {}},
        {27, "zoom26", "zoom10", {}, {}, {"dusbin"}},
        {28, "zoom27", "zoom19", {}, {}, {"wood"}},
    };
    return table;
}

const ZoomRow& zoom_row(const std::string& button) {
    for (const ZoomRow& z : zoom_table())
        if (button == z.button) return z;
    throw std::logic_error("level2 has no zoom button '" + button + "'");
}

// The level's part of a scene entry, after the engine's.
void scene_content(level2& l, const SceneRow& row) {
    for (const char* button : row.zoom_buttons) {
        l.arm_zoom(button);
        const ZoomRow& z = zoom_row(button);
        if (z.hidden_flags && (l.*z.hidden_flags)[z.hidden_number]) l.child(button).visible = false;
    }
    for (const char* name : row.pickups) l.arm_pickup_in(l, name);
    // In the look table's order (it matters only within one object).
    for (const Look& look : look_table())
        for (const char* key : row.looks)
            if (std::string(key) == look.key) l.apply_look(key);
}

}  // namespace

void level2::apply_look(const std::string& key) {
    const Look& rule = look_of(key);
    std::vector<engine::LookRow> rows;
    for (const LookRule& r : rule.rules) rows.push_back({(this->*r.flags)[r.number], r.frame});
    look(rule.path, rows);
    // The board slot behind the cabinet door shows the inserted tile board
    // while the door is still shut.
    if (key != "wd") return;
    rt::Clip& door = descendant(rule.path);
    if (door.current_frame() == 1 && use[5]) door.child("puzz").goto_and_stop(2);
}

void level2::fill_scenes() {
    bg1array = {"",       "zoom1",  "zoom2",  "zoom3",  "zoom4",  "zoom6",  "zoom7", "zoom9",
                "zoom12", "zoom13", "zoom19", "zoom21", "zoom23", "zoom24", "zoom18"};

    for (const ZoomRow& z : zoom_table()) zoom_buttons.push_back({z.button, z.number, z.target});

    for (const SceneRow& row : scene_table())
        scenes.push_back({row.frame, row.label, row.parent, [this, &row] { scene_content(*this, row); }});
}

}  // namespace level2
