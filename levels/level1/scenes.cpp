// Level 1's scenes: the hub link table, the zoom buttons, the pump's
// switches, the look table and one entry row per frame.
#include <string>
#include <vector>

#include "levels/level1/level1.h"

namespace level1 {

// key, path under the level, rules (flag, frame; the last that holds decides)
void level1::fill_looks() {
    using engine::always;
    using engine::hidden;
    using engine::shown;
    looks = {
        // first: the open door runs the level-end sequence
        {"exit_door", "fdoor.fd", {{{&open, 35}, 2}}},
        {"exit_door", "back_btn", {{{&open, 35}, hidden}}},
        {"cup1", "cup1", {{{&open, 1}, 2}}},
        {"pumpkin", "pumpkin", {{{&open, 3}, 2}}},
        {"pump", "pump.thing15", {{{&th, 15}, hidden}}},
        {"switches", "pump.s1", {{{&open, 31}, 2}}},
        {"switches", "pump.s2", {{{&open, 32}, 2}}},
        {"switches", "pump.s3", {{{&open, 33}, 2}}},
        {"thing10", "thing10", {{{&th, 10}, hidden}}},
        {"flower", "flower", {{{&th, 11}, 2}, {{&use, 11}, 2}, {{&use, 12}, 13}}},
        {"thing8", "thing8", {{{&th, 8}, hidden}}},
        {"box", "box",
         {{{&open, 5}, 2}, {{&open, 6}, 3}, {{&open, 7}, 4}, {{&open, 8}, 5}, {{&open, 9}, 6}, {{&open, 10}, 7}}},
        {"cup2", "cup2", {{{&open, 11}, 2}}},
        {"cup4", "cup4", {{{&open, 12}, 2}}},
        {"cake", "cake", {{{&use, 1}, 9}}},
        {"drumps", "drumps", {{{&use, 2}, 8}}},
        {"lock_box", "lock.lo", {{{&use, 3}, 3}, {{&open, 22}, 4}}},
        {"lock", "lock", {{{&use, 3}, 4}}},
        {"cans", "can4", {{{&use, 9}, 4}, {{&use, 18}, 6}}},
        {"cans", "can1", {{{&use, 15}, 3}}},
        {"cans", "can2", {{{&use, 16}, 3}}},
        {"cans", "can3", {{{&use, 17}, 3}}},
        {"cans", "can5", {{{&use, 19}, 3}}},
        {"cans", "can6", {{{&use, 20}, 3}}},
        {"opened_cans", "can1", {{{&open, 30}, 4}}},
        {"opened_cans", "can2", {{{&open, 30}, 4}}},
    };
    // The three pots: flower n stands in pot p while its flag is set; a
    // pot's corn cob shows once the pot is solved, until the cob is taken.
    engine::Flags* in_pot[] = {&l, &ll, &lll};
    auto pot_looks = [&](const std::string& key, const std::string& pots) {
        for (int p = 1; p <= 3; ++p)
            for (int n = 1; n <= 9; ++n)
                looks.push_back(
                    {key, pots + "flo" + std::to_string(p) + ".f" + std::to_string(n), {{always, hidden}, {{in_pot[p - 1], n}, shown}}});
        for (int p = 1; p <= 3; ++p)
            looks.push_back({key, pots + "flo" + std::to_string(p) + ".thing23",
                             {{always, hidden}, {{&open, 25 + p}, shown}, {{&g, 23}, hidden}}});
    };
    pot_looks("hub_pots", "");
    looks.push_back({"cu", "cu", {{{&open, 2}, 2}}});
    looks.push_back({"fruits", "fruits", {{{&open, 30}, 6}}});
    for (int n : {1, 20, 15}) looks.push_back({"thing" + std::to_string(n), "thing" + std::to_string(n), {{{&th, n}, hidden}}});
    // "zoom6": the sorting puzzle; a solved pot's zoom button leads to it
    // until its cob is taken.
    for (int p = 1; p <= 3; ++p)
        looks.push_back(
            {"puzzle_pots", "zss1" + std::to_string(p), {{always, hidden}, {{&open, 25 + p}, shown}, {{&g, 23}, hidden}}});
    for (int n = 21; n <= 23; ++n)
        looks.push_back({"puzzle_pots", "hitstobj" + std::to_string(n),
                         {{{&use, 21}, hidden}, {{&use, 22}, hidden}, {{&use, 23}, hidden}}});
    pot_looks("puzzle_pots", "flowpuz.");
    for (int p = 1; p <= 3; ++p)
        looks.push_back({"puzzle_pots", "flowpuz.flo" + std::to_string(p) + ".ff" + std::to_string(p), {{{&open, 25 + p}, hidden}}});
    // "zoom35": the solved pot shows the flowers of each solved group.
    const int group_of_flower[10] = {0, 1, 3, 2, 1, 2, 3, 3, 1, 2};
    for (int n = 1; n <= 9; ++n)
        looks.push_back(
            {"solved_pot", "flo1.f" + std::to_string(n), {{always, hidden}, {{&open, 25 + group_of_flower[n]}, shown}}});
    looks.push_back({"solved_pot", "flo1.thing23", {{{&g, 23}, hidden}}});
    looks.push_back({"puc", "puc.m5", {{always, hidden}}});
    looks.push_back({"puc", "puc.m6", {{always, hidden}}});
}

void level1::fill_scenes() {
    fill_looks();

    bg1array = {"",       "zoom2",  "zoom3",  "zoom5",  "zoom6",  "zoom9",  "zoom10", "zoom11", "zoom14",
                "zoom20", "zoom22", "zoom25", "zoom26", "zoom28", "zoom29", "zoom32", "zoom33"};

    // button, handler number (zsssfunN), scene it leads to, the flag that hides it
    zoom_buttons = {
        {"zss1", 1, "zoom1", {&open, 1}},   {"zss2", 2, "zoom4"},   {"zss3", 3, "zoom13", {&open, 2}},
        {"zss4", 4, "zoom24", {&open, 3}},  {"zss5", 5, "zoom27", {&open, 22}}, {"zss6", 6, "zoom31", {&open, 35}},
        {"zss11", 11, "zoom35"}, {"zss12", 12, "zoom35"}, {"zss13", 13, "zoom35"},
    };

    // The pump's switches in "zoom4": a press sends the switch to frame 2,
    // whose script sets its flag.
    for (int s = 1; s <= 3; ++s) {
        const std::string path = "pump.s" + std::to_string(s);
        links.push_back({"s" + std::to_string(s), path, false, {path, 2}, "", "click_fun"});
    }

    scenes = {
        {.frame = 1, .label = "bg1", .parent = "",
         .looks = {"cup1", "pumpkin", "pump", "switches", "thing10", "flower", "thing8", "box", "cup2", "cup4", "cake",
                   "drumps", "lock_box", "cans", "hub_pots", "cu", "fruits", "thing1", "thing20"}},
        {.frame = 2, .label = "zoom1", .parent = "zoom2"},
        {.frame = 3, .label = "zoom2", .parent = "bg1", .zoom = {"zss1"}, .looks = {"cup1"}},
        {.frame = 4, .label = "zoom3", .parent = "bg1", .zoom = {"zss2"}, .looks = {"pump", "switches"}},
        {.frame = 5, .label = "zoom4", .parent = "zoom3", .pickups = {"thing15"}, .links = {"s1", "s2", "s3"},
         .looks = {"switches", "thing15"}},
        // the flower holds its pick-up on its first frame, where each entry finds it
        {.frame = 6, .label = "zoom5", .parent = "bg1", .pickups = {"thing8", "flower.thing11"},
         .looks = {"thing8", "flower", "cup4"}},
        {.frame = 7, .label = "zoom6", .parent = "bg1", .zoom = engine::numbered("zss", 11, 13),
         .targets = engine::numbered("hitstobj", 21, 23), .looks = {"puzzle_pots"}},
        {.frame = 8, .label = "zoom9", .parent = "bg1", .looks = {"cake"}},
        {.frame = 9, .label = "zoom10", .parent = "bg1", .looks = {"box"}},
        {.frame = 10, .label = "zoom11", .parent = "bg1", .looks = {"drumps", "lock_box"}},
        {.frame = 11, .label = "zoom13", .parent = "zoom14", .looks = {"puc"}},
        {.frame = 12, .label = "zoom14", .parent = "bg1", .zoom = {"zss3"}, .looks = {"cu"}},
        {.frame = 13, .label = "zoom20", .parent = "bg1", .looks = {"cup4"}},
        {.frame = 14, .label = "zoom22", .parent = "bg1", .pickups = {"thing10"},
         .looks = {"thing10", "cans", "opened_cans", "fruits"}, .extra = [this] {
             // Both cans must be tapped within one visit.
             k = kk1 = kk2 = 0;
             if (use.all(15, 20)) swapfun();
         }},
        {.frame = 15, .label = "zoom24", .parent = "zoom25"},
        {.frame = 16, .label = "zoom25", .parent = "bg1", .zoom = {"zss4"}, .looks = {"pumpkin"}},
        {.frame = 17, .label = "zoom26", .parent = "bg1", .looks = {"cup2"}},
        {.frame = 18, .label = "zoom28", .parent = "bg1", .zoom = {"zss5"}, .looks = {"lock_box"}},
        {.frame = 19, .label = "zoom29", .parent = "bg1", .pickups = {"thing1"}, .looks = {"thing1"}},
        {.frame = 20, .label = "zoom31", .parent = "zoom32"},
        {.frame = 21, .label = "zoom32", .parent = "bg1", .zoom = {"zss6"},
         .looks = {"thing1", "exit_door", "cup2", "cup1", "cu", "pump", "switches"}},
        {.frame = 22, .label = "zoom27", .parent = "zoom28", .looks = {"lock"}},
        {.frame = 23, .label = "zoom33", .parent = "bg1", .pickups = {"thing20"}, .looks = {"thing20"}},
        {.frame = 24, .label = "zoom34", .parent = "zoom22", .looks = {"fruits"}},
        {.frame = 25, .label = "zoom35", .parent = "zoom6", .looks = {"solved_pot"}},
    };
}

}  // namespace level1
