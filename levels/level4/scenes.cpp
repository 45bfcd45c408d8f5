// Level 4's scenes: the hub link table, the zoom buttons, the look table and
// one entry row per scripted frame.
#include <string>

#include "levels/level4/level4.h"

namespace level4 {

namespace {

// A glass on its stand: the glass's use flag (item 21) and the stand's first
// (item 20) and second (item 18) use flags.
struct GlassPair {
    // The use rules' target lists repeat these numbers, and solu4's condition repeats the first
    // and third of each row, so a change here has to be made there too.
    int glass_use, stand_first_use, stand_second_use;
};

// Row n holds 3n+3, 3n+4 and 3n+5: pair 2 reads use[9], use[10] and use[11].
constexpr GlassPair glass_pairs[] = {
    {6, 7, 8}, {9, 10, 11}, {12, 13, 14}, {15, 16, 17}, {18, 19, 20},
};

}  // namespace

// key, path under the level, rules (flag, frame; the last that holds decides)
void level4::fill_looks() {
    using engine::hidden;
    looks = {
        {"thing4", "thing4", {{{&th, 4}, hidden}}},
        {"thing11", "thing11", {{{&th, 11}, hidden}}},
        {"box", "box", {{{&th, 10}, 3}}},
        {"box1", "box1", {{{&open, 1}, 2}}},
        {"cu2", "cup.cu2", {{{&open, 2}, 2}}},
        {"cup2", "cup2", {{{&open, 24}, 2}}},
        {"cu3", "cup.cu3", {{{&open, 25}, 2}}},
        {"cup3.cu1", "cup3.cu1", {{{&open, 26}, 2}}},
        {"cup3.cu2", "cup3.cu2", {{{&open, 27}, 2}}},
        {"can", "can", {{{&use, 1}, 4}}},
        {"bag", "bag", {{{&use, 2}, 6}}},
        {"cu1", "cup.cu1", {{{&use, 3}, 4}}},
        {"bag2", "bag2", {{{&use, 4}, 7}}},
        {"fdoor", "fdoor", {{{&open, 29}, 6}}},
    };
    // Each glass and stand moves once per rule, so that the frames between
    // (a glass's 7, a stand's 2) run their scripts on the way to the last.
    for (int pair = 1; pair <= 5; ++pair) {
        const GlassPair& p = glass_pairs[pair - 1];
        const std::string glass = "glass" + std::to_string(pair);
        const std::string stand = "stand" + std::to_string(pair);
        looks.push_back({"glasses", glass, {{{&use, p.glass_use}, 7}}});
        looks.push_back({"glasses", stand, {{{&use, p.stand_first_use}, 2}}});
        looks.push_back({"glasses", stand, {{{&use, p.stand_second_use}, 6}}});
        looks.push_back({"glasses", glass, {{{{&use, p.glass_use}, {&use, p.stand_second_use}}, 8}}});
    }
}

void level4::fill_scenes() {
    fill_looks();

    bg1array = {"",       "zoom1",  "zoom3",  "zoom6",  "zoom8",  "zoom10", "zoom12", "zoom15",
                "zoom19", "zoom20", "zoom25", "zoom26", "zoom31", "zoom33", "zoom24"};

    // button, handler number (zsssfunN), scene it leads to, the flag that hides it
    zoom_buttons = {
        {"zss1", 1, "zoom2", {&open, 24}}, {"zss2", 2, "zoom9"},           {"zss3", 3, "zoom11", {&open, 25}},
        {"zss4", 4, "zoom14", {&use, 3}},  {"zss5", 5, "zoom18", {&open, 26}}, {"zss6", 6, "zoom30", {&open, 27}},
        {"zss7", 7, "zoom32", {&open, 29}},
    };

    scenes = {
        {.frame = 1, .label = "bg1", .parent = "",
         .looks = {"thing4", "thing11", "box", "box1", "cu2", "cup2", "cu3", "cup3.cu1", "cup3.cu2", "can", "bag",
                   "cu1", "bag2", "fdoor", "glasses"}},
        {.frame = 2, .label = "zoom1", .parent = "bg1", .pickups = {"thing4"},
         .looks = {"cup2", "cup3.cu1", "cup3.cu2"}},
        {.frame = 3, .label = "zoom2", .parent = "zoom3"},
        {.frame = 4, .label = "zoom3", .parent = "bg1", .zoom = {"zss1"}, .looks = {"cup2"}},
        {.frame = 7, .label = "zoom6", .parent = "bg1", .looks = {"box", "can"}},
        {.frame = 9, .label = "zoom8", .parent = "bg1", .zoom = {"zss2"}, .looks = {"bag"}},
        {.frame = 10, .label = "zoom9", .parent = "zoom8"},
        {.frame = 11, .label = "zoom10", .parent = "bg1", .pickups = {"thing11"}},
        {.frame = 12, .label = "zoom11", .parent = "zoom12"},
        {.frame = 13, .label = "zoom12", .parent = "bg1", .zoom = {"zss3"}, .looks = {"cu2", "cu3"}},
        {.frame = 15, .label = "zoom14", .parent = "zoom15"},
        {.frame = 16, .label = "zoom15", .parent = "bg1", .zoom = {"zss4"}, .looks = {"cu1", "cu2"}},
        {.frame = 19, .label = "zoom18", .parent = "zoom19"},
        {.frame = 20, .label = "zoom19", .parent = "bg1", .zoom = {"zss5"}, .looks = {"cup3.cu1"}},
        {.frame = 21, .label = "zoom20", .parent = "bg1", .looks = {"cu2", "cu3", "bag2"}},
        {.frame = 25, .label = "zoom24", .parent = "bg1", .looks = {"box1"}},
        {.frame = 26, .label = "zoom25", .parent = "bg1", .looks = {"glasses"}},
        {.frame = 27, .label = "zoom26", .parent = "bg1", .looks = {"cu1", "cu2"}},
        {.frame = 29, .label = "zoom28", .parent = "bg1"},
        {.frame = 31, .label = "zoom30", .parent = "zoom31"},
        {.frame = 32, .label = "zoom31", .parent = "bg1", .zoom = {"zss6"}, .looks = {"cup3.cu2"}},
        {.frame = 33, .label = "zoom32", .parent = "zoom33"},
        {.frame = 34, .label = "zoom33", .parent = "bg1", .zoom = {"zss7"},
         .looks = {"cu2", "cu3", "cup3.cu1", "cup3.cu2", "cu1", "fdoor"}},
    };
}

}  // namespace level4
