// Level 2's scenes: the hub link table, the zoom buttons, the look table and
// one entry row per frame.
#include "levels/level2/level2.h"

namespace level2 {

// key, path under the level, rules (flag, frame; the last that holds decides)
void level2::fill_looks() {
    using engine::hidden;
    // Rule order matters, because progress flags add up: a later stage must stand after the
    // earlier ones or its picture would be overridden. With open 15, use 6 and use 7 set, "wood"
    // shows frame 5, and open 16 then moves it to 6. Likewise "num" ends on 5 once open 3 joins
    // use 10, while "numm" tests use 10 alone and stays on 4. Two rows share the key "wd", one for
    // the door and one for the board slot inside it.
    looks = {
        {"can", "can", {{{&th, 3}, 2}}},
        {"thing4", "thing4", {{{&th, 4}, hidden}}},
        {"thing6", "thing6", {{{&th, 6}, hidden}}},
        {"cu1", "cup.cu1", {{{&open, 1}, 2}}},
        {"cu2", "cup.cu2", {{{&open, 31}, 2}}},
        {"num", "glass.num", {{{&use, 10}, 4}, {{&open, 3}, 5}}},
        {"cr", "cup.cr", {{{&open, 5}, 2}}},
        {"friut", "friut", {{{&open, 7}, 2}, {{&open, 8}, 3}, {{&open, 9}, 4}, {{&open, 10}, 5}, {{&open, 11}, 6}}},
        {"box", "box", {{{&th, 9}, 2}}},
        {"cal", "cal", {{{&open, 13}, 4}, {{&open, 14}, 7}}},
        {"wood", "wood",
         {{{&open, 15}, 2}, {{&use, 6}, 3}, {{&use, 7}, 5}, {{&open, 16}, 6}, {{&use, 8}, 7}, {{&use, 9}, 9},
          {{&open, 33}, 10}}},
        {"cn", "cup.cn", {{{&open, 17}, 2}}},
        {"wd", "woodcup.wd", {{{&open, 18}, 2}}},
        // the board slot behind the shut cabinet door shows the inserted tile board
        {"wd", "woodcup.wd.puzz", {{{&use, 5}, 2}}, true},
        {"dusbin", "dusbin", {{{&use, 3}, 8}}},
        {"man", "man", {{{&use, 1}, 6}}},
        {"dust", "dust", {{{&use, 2}, 7}}},
        {"place", "place", {{{&use, 4}, 5}}},
        {"bed", "bed", {{{&use, 11}, 5}}},
        {"fdoor", "fdoor", {{{&use, 13}, 4}}},
        {"puzz", "puzz", {{{&use, 5}, 2}}},
        {"numm", "numm", {{{&use, 10}, 4}}},
    };
}

// The tables are tied together by plain strings: a button name in a scene's zoom list must match a
// row of zoom_buttons, and a looks entry must match a key set by fill_looks. Five of the hiding
// flags, open 1, 18, 31, 3 and 17, are those the goals of soll1 to soll5 name, so a solved lock
// loses the button that led to it. Changing such a flag means changing it in both places.
void level2::fill_scenes() {
    fill_looks();

    // Scene names start at index 1, so link N is entry N, and the fourteen of them agree with
    // hub_links in the settings. Link and scene numbers drift apart: link 5 leads to "zoom6" and
    // link 14 to "zoom18". Each scene linked here has "bg1" as its parent.
    bg1array = {"",       "zoom1",  "zoom2",  "zoom3",  "zoom4",  "zoom6",  "zoom7", "zoom9",
                "zoom12", "zoom13", "zoom19", "zoom21", "zoom23", "zoom24", "zoom18"};

    // button, handler number (zsssfunN), scene it leads to, the flag that hides it
    zoom_buttons = {
        {"zss1", 1, "zoom15"},   {"zss2", 2, "zoom10"},          {"zss3", 3, "zoom16"},
        {"zss4", 4, "zoom5", {&open, 1}},                        {"zss5", 5, "zoom8"},
        {"zss41", 41, "zoom24"}, {"zss411", 411, "zoom21"},      {"zss51", 51, "zoom11", {&use, 4}},
        {"zss6", 6, "zoom14", {&open, 18}},                      {"zss7", 7, "zoom17", {&open, 31}},
        {"zss8", 8, "zoom20", {&open, 3}},                       {"zss9", 9, "zoom22", {&open, 17}},
    };

    // Frame 1 is the hub and "zoomN" sits on frame N + 1, up to "zoom27" on 28. Parents form a
    // chain to the hub: "zoom14" climbs through "zoom15" and "zoom1" to "bg1". An object drawn in
    // several scenes is listed in each, so "cal" follows the same flags in the hub, "zoom3",
    // "zoom13" and "zoom16". Only "zoom3" names pickups; the hub merely shows "thing4" and
    // "thing6" or hides them.
    scenes = {
        {.frame = 1, .label = "bg1", .parent = "",
         .looks = {"can", "thing4", "thing6", "cu1", "cu2", "num", "cr", "friut", "box", "cal", "wood", "cn", "man",
                   "dust", "place", "bed", "fdoor"}},
        {.frame = 2, .label = "zoom1", .parent = "bg1", .zoom = {"zss1", "zss2"},
         .looks = {"cu1", "cu2", "cr", "cn", "wd", "dusbin"}},
        {.frame = 3, .label = "zoom2", .parent = "bg1", .looks = {"can"}},
        {.frame = 4, .label = "zoom3", .parent = "bg1", .zoom = {"zss3"}, .pickups = {"thing4", "thing6"},
         .looks = {"box", "cal"}},
        {.frame = 5, .label = "zoom4", .parent = "bg1", .looks = {"cr"}},
        {.frame = 6, .label = "zoom5", .parent = "zoom6"},
        {.frame = 7, .label = "zoom6", .parent = "bg1", .zoom = {"zss4"}, .looks = {"cu1", "cu2"}},
        {.frame = 8, .label = "zoom7", .parent = "bg1", .zoom = {"zss5"},
         .looks = {"cu1", "cu2", "cr", "friut", "man", "place"}},
        {.frame = 9, .label = "zoom8", .parent = "zoom7", .looks = {"friut", "man"}},
        {.frame = 10, .label = "zoom9", .parent = "bg1", .zoom = {"zss41", "zss411"},
         .looks = {"can", "num", "dust", "bed"}},
        {.frame = 11, .label = "zoom10", .parent = "zoom1", .looks = {"wd", "dusbin"}},
        {.frame = 12, .label = "zoom11", .parent = "zoom12"},
        {.frame = 13, .label = "zoom12", .parent = "bg1", .zoom = {"zss51"}, .looks = {"place"}},
        {.frame = 14, .label = "zoom13", .parent = "bg1", .looks = {"box", "cal"}},
        {.frame = 15, .label = "zoom14", .parent = "zoom15", .looks = {"puzz"}},
        {.frame = 16, .label = "zoom15", .parent = "zoom1", .zoom = {"zss6"}, .looks = {"wd"}},
        {.frame = 17, .label = "zoom16", .parent = "zoom3", .looks = {"thing6", "box", "cal"}},
        {.frame = 18, .label = "zoom17", .parent = "zoom18"},
        {.frame = 19, .label = "zoom18", .parent = "bg1", .zoom = {"zss7"}, .looks = {"cu1", "cu2"}},
        {.frame = 20, .label = "zoom19", .parent = "bg1", .looks = {"wood"}},
        {.frame = 21, .label = "zoom20", .parent = "zoom21", .looks = {"numm"}},
        {.frame = 22, .label = "zoom21", .parent = "bg1", .zoom = {"zss8"}, .looks = {"can", "num"}},
        {.frame = 23, .label = "zoom22", .parent = "zoom23"},
        {.frame = 24, .label = "zoom23", .parent = "bg1", .zoom = {"zss9"}, .looks = {"cn"}},
        {.frame = 25, .label = "zoom24", .parent = "bg1", .looks = {"can", "num", "bed", "fdoor"}},
        {.frame = 26, .label = "zoom25", .parent = "bg1"},
        {.frame = 27, .label = "zoom26", .parent = "zoom10", .looks = {"dusbin"}},
        {.frame = 28, .label = "zoom27", .parent = "zoom19", .looks = {"wood"}},
    };
}

}  // namespace level2
