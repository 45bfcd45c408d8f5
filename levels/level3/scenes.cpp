// Level 3's scenes: the hub link table, the named links, the look table, one
// entry row per frame, the stirring spots and the end scene.
#include <string>
#include <vector>

#include "levels/level3/level3.h"

namespace level3 {

// key, path under the level, rules (flag, frame), each that holds in turn
void level3::fill_looks() {
    using engine::hidden;
    using engine::opaque;
    // the pick-ups' pictures, hidden once taken
    for (int n : {3, 4, 5, 6, 7, 8, 13, 21, 22, 23, 24})
        looks.push_back({"stobj" + std::to_string(n), "stobj" + std::to_string(n), {{{&temp, n}, hidden}}});
    looks.push_back({"finaldoor.stobj15", "finaldoor.stobj15", {{{&temp, 15}, hidden}}});
    const std::vector<engine::Look> drawers = {
        {"draw1", "draw1", {{{&a, 2}, 2}}},
        {"draw2", "draw2", {{{&a, 3}, 2}}},
        {"draw3", "draw3", {{engine::flags(b, 8, 10), 2}}},
        {"draw1_MC", "draw1_MC", {{{&a, 12}, 2}}},
        {"drawhit1", "drawhit1", {{{&a, 12}, hidden}}},
        {"draw2_MC", "draw2_MC", {{{&a, 26}, 2}}},
        {"pzdrawhit1", "pzdrawhit1", {{{&a, 26}, hidden}}},
        {"clrdraw", "clrdraw", {{{&a, 27}, 2}, {{&a, 36}, 3}}},
        {"pzdrawhit2", "pzdrawhit2", {{{&a, 27}, hidden}}},
        {"class_door", "class_door", {{{&a, 11}, 2}}},
        {"drawhit2", "drawhit2", {{{&a, 3}, hidden}}},
        {"drawhit3", "drawhit3", {{{&a, 11}, hidden}}},
        {"showcase_MC", "showcase_MC", {{{&a, 29}, 2}, {{&a, 16}, 3}}},
        {"drw", "drw", {{{&a, 26}, 2}}},
        {"keydoor", "keydoor", {{{&a, 33}, 3}, {{&a, 28}, 4}}},
        {"key_hit", "key_hit", {{{&a, 33}, hidden}}},
    };
    looks.insert(looks.end(), drawers.begin(), drawers.end());
    // the hub's mixing bowl and the close-ups' one
    for (const char* bowl : {"bowl_mc", "bow_mc"}) looks.push_back({bowl, bowl, {{{&b, 7}, 2}}});
    for (int k = 1; k <= 3; ++k) looks.push_back({"dolls", "doll" + std::to_string(k) + "_mc", {{{&b, 7 + k}, 2}}});
    for (int k = 1; k <= 6; ++k) looks.push_back({"candles", "candle" + std::to_string(k), {{{&a, 19 + k}, 6}}});
    // The turkey of the hub and its twin obj_MC in "z10" and "z18": each
    // feather shown once brought, the whole bird once all three are.
    for (const std::string turkey : {"turkey", "obj_MC"}) {
        for (int i = 1; i <= 3; ++i) looks.push_back({turkey + ".h", turkey + ".h" + std::to_string(i), {{{&b, 16 + i}, opaque}}});
        looks.push_back({turkey, turkey, {{engine::flags(b, 17, 19), 2}, {{&a, 32}, 3}}});
    }
    // In "z25" the feathers are the level's own targets lying over the turkey.
    for (int i = 1; i <= 3; ++i)
        looks.push_back({"feathers", "h" + std::to_string(i), {{{&b, 16 + i}, opaque}, {engine::flags(b, 17, 19), hidden}}});
    // Bottle K shows the seed of order j it holds; in "z15" its hotspot goes.
    for (int k = 1; k <= 6; ++k) {
        engine::Look bottle{"bottles", bottle_name(k), {}};
        engine::Look hotspot{"bottle_hotspots", "bothit" + std::to_string(k), {}};
        for (int j = 1; j <= 6; ++j) {
            bottle.rules.push_back({{&v, (k - 1) * 6 + j}, j + 1});
            hotspot.rules.push_back({{&v, (k - 1) * 6 + j}, hidden});
        }
        looks.push_back(bottle);
        looks.push_back(hotspot);
    }
    // Every flower in bloom once all six are (a bottle shows its flower on
    // some of its frames only). The hub keeps its link to the bottles until
    // the puzzle is settled (a2): flowers that bloomed while the player was
    // already leaving "z15" leave the way back open, and the next entry of
    // "z15" settles it.
    for (int k = 1; k <= 6; ++k)
        looks.push_back({"flowers", bottle_name(k) + ".flo_bot", {{engine::flags(hj, 1, 6), 3}}, true});
    std::vector<engine::Flag> settled = engine::flags(hj, 1, 6);
    settled.push_back({&a, 2});
    looks.push_back({"hit13", "hit13", {{settled, hidden}}});
    looks.push_back({"finaldoor_hub", "finaldoor", {{{&b, 20}, 3}, {{&a, 35}, 4}}});
    looks.push_back({"finaldoor", "finaldoor", {{{&b, 20}, 2}, {{&a, 35}, 3}}});
    looks.push_back({"final_key", "final_key", {{{&b, 20}, hidden}}});
    for (int i = 1; i <= 6; ++i) looks.push_back({"object", "object.p" + std::to_string(i), {{{&a, 4 + i}, 3}}});
}

void level3::fill_scenes() {
    fill_looks();
    using engine::numbered;

    bg1array = {"",    "z34", "z2",  "z4",  "z5",  "z6",  "z8",  "z9",  "z10", "z11", "z12",
                "z13", "z14", "z15", "z18", "z19", "z20", "z24", "z25", "z26", "z31", "z28"};

    // Named links: a child of the level pressed (pointer-down, listener named
    // after the handler) hides itself when it says so, then sends a clip of
    // the level to a frame or the level to a scene.
    links = {
        {"dhit1fn", "dhit1", false, {}, "z1"},
        {"dhit2fn", "dhit2", false, {}, "z24"},
        {"drawhit1fn", "drawhit1", true, {"draw1_MC", 2}},
        {"pzdrawhit1fn", "pzdrawhit1", true, {}, "z21"},
        {"bowllfn", "bowll", true, {}, "z2"},   // in "z4"
        {"bowllfn1", "bowll", true, {}, "z2"},  // in "z10"
        {"drawhit2fn", "drawhit2", true, {}, "z32"},
        {"drawhit3fn", "drawhit3", true, {"class_door", 2}},
        {"doll_hitfn", "doll_hit", true, {}, "z16"},
        {"pzdrawhit2fn", "pzdrawhit2", true, {}, "z23"},
    };

    scenes = {
        {.frame = 1, .label = "bg1", .parent = "",
         .looks = {"stobj3", "stobj4", "stobj5", "stobj6", "stobj7", "stobj8", "stobj13", "finaldoor.stobj15",
                   "stobj21", "stobj22", "stobj23", "stobj24", "draw1", "draw2", "draw3", "class_door", "bowl_mc", "showcase_MC",
                   "dolls", "candles", "turkey.h", "turkey", "drw", "keydoor", "bottles", "flowers", "hit13",
                   "finaldoor_hub"},
         .extra = [this] {
             if (a[27]) a[36] = true;
         }},
        {.frame = 2, .label = "z1", .parent = "bg1", .links = {"drawhit1fn", "pzdrawhit1fn"},
         .looks = {"draw1_MC", "drawhit1", "draw2_MC", "pzdrawhit1"}},
        {.frame = 3, .label = "z2", .parent = "bg1", .uses = {{"hitobject", {"bowl_hit"}}},
         .looks = {"bow_mc", "stobj13", "stobj5"}},
        {.frame = 4, .label = "z3", .parent = "z2", .extra = [this] { mixing_completion(); }},
        {.frame = 5, .label = "z4", .parent = "bg1", .pickups = numbered("stobj", 21, 24), .links = {"bowllfn"},
         .looks = {"bow_mc"}},
        {.frame = 6, .label = "z5", .parent = "bg1", .links = {"drawhit2fn"},
         .looks = {"draw1", "draw2", "drawhit2", "keydoor", "class_door", "bottles", "flowers"}},
        {.frame = 7, .label = "z6", .parent = "bg1", .links = {"drawhit3fn"}, .looks = {"class_door", "drawhit3"}},
        {.frame = 8, .label = "z7", .parent = "z6", .looks = {"object"}},
        {.frame = 9, .label = "z8", .parent = "bg1", .pickups = {"stobj3"}},
        {.frame = 10, .label = "z9", .parent = "bg1", .pickups = {"stobj6"}},
        {.frame = 11, .label = "z10", .parent = "bg1", .pickups = {"stobj5", "stobj13"}, .links = {"bowllfn1"},
         .looks = {"stobj21", "stobj22", "stobj23", "stobj24", "bow_mc", "obj_MC.h", "obj_MC"}},
        {.frame = 12, .label = "z11", .parent = "bg1", .pickups = {"stobj4"}},
        {.frame = 13, .label = "z12", .parent = "bg1", .pickups = {"stobj8"}},
        {.frame = 14, .label = "z13", .parent = "bg1", .pickups = {"stobj7"}},
        {.frame = 15, .label = "z14", .parent = "bg1", .links = {"doll_hitfn"},
         .looks = {"draw1", "draw2", "draw3", "dolls", "bottles", "flowers"}},
        // With all six flowers in bloom the puzzle is settled; otherwise a
        // sequence of blooms left unfinished starts again from nothing.
        {.frame = 16, .label = "z15", .parent = "bg1", .uses = {{"bothitobject", numbered("bothit", 1, 6)}},
         .looks = {"bottles", "bottle_hotspots", "flowers"}, .extra = [this] {
             if (hj.all(1, 6)) a[2] = true;
             else
                 for (int j = 1; j <= 6; ++j) hj[j] = false;
         }},
        {.frame = 17, .label = "z16", .parent = "bg1", .uses = {{"dollfn", numbered("doll", 1, 3)}},
         .looks = {"dolls"}},
        {.frame = 18, .label = "z17", .parent = "z18", .looks = {"draw1", "bottles", "draw2", "dolls", "flowers"}},
        {.frame = 19, .label = "z18", .parent = "bg1", .pickups = {"stobj5", "stobj13"},
         .looks = {"stobj7", "keydoor", "stobj22", "stobj23", "stobj24", "bow_mc", "bottles", "draw1", "draw2", "draw3",
                   "flowers", "obj_MC.h", "obj_MC"}},
        {.frame = 20, .label = "z19", .parent = "bg1", .looks = {"showcase_MC"}},
        {.frame = 21, .label = "z20", .parent = "bg1", .uses = {{"candlefun", numbered("chit", 1, 6)}},
         .looks = {"candles"}},
        {.frame = 22, .label = "z21", .parent = "bg1"},
        {.frame = 23, .label = "z22", .parent = "bg1"},
        {.frame = 24, .label = "z23", .parent = "z24"},
        {.frame = 25, .label = "z24", .parent = "bg1", .links = {"pzdrawhit2fn"}, .looks = {"clrdraw", "pzdrawhit2"}},
        {.frame = 26, .label = "z25", .parent = "bg1", .pickups = {"stobj5", "stobj13"},
         .uses = {{"hitobject1", numbered("h", 1, 3)}},
         .looks = {"stobj7", "stobj22", "stobj23", "stobj24", "feathers", "obj_MC", "keydoor", "bow_mc", "bottles",
                   "draw1", "draw2", "draw3"}},
        {.frame = 27, .label = "z26", .parent = "bg1", .pickups = {"stobj15"}},
        {.frame = 28, .label = "z27", .parent = "bg1", .pickups = {"stobj20"}, .looks = {"stobj5"}},
        {.frame = 29, .label = "z28", .parent = "bg1", .uses = {{"hitobject", {"key_hit"}}},
         .looks = {"keydoor", "key_hit"}},
        {.frame = 30, .label = "z29", .parent = "bg1"},
        // the end scene runs the level-end sequence on the level's own frame
        {.frame = 31, .label = "z30", .parent = "bg1", .extra = [this] {
             child("back_btn").visible = false;
             level_end_sequence(*this);
         }},
        {.frame = 32, .label = "z31", .parent = "bg1", .uses = {{"hitobject", {"final_key"}}},
         .looks = {"finaldoor", "final_key"}},
        {.frame = 33, .label = "z32", .parent = "bg1"},
        {.frame = 34, .label = "z33", .parent = "bg1"},
        {.frame = 35, .label = "z34", .parent = "bg1", .links = {"dhit1fn", "dhit2fn"},
         .looks = {"draw1_MC", "draw2_MC", "clrdraw"}},
        {.frame = 36, .label = "z35", .parent = "bg1"},
        // frame 37 has no entry script
        {.frame = 38, .label = "z37", .parent = "bg1"},
    };
}

// Every visit of "z3" starts the stir count afresh; a finished mixing shows
// the bowl with its drum at once.
void level3::mixing_completion() {
    // sphit2fn counts only from exactly 1, so a count left over from an earlier visit would upset
    // the stirring sequence.
    countv = 0;
    link("sphit1", "sphit1fn", &level3::sphit1fn);
    link("sphit2", "sphit2fn", &level3::sphit2fn);
    // All four flags are needed. d19 is also the condition under which moveinventory removes item
    // 1, the recipe book, so the bar is brought up to date together with the finished bowl.
    if (a[14] && a[15] && d[19] && a[13]) {
        child("sphit1").visible = false;
        child("sphit2").visible = false;
        child("bowl_mc").goto_and_stop(14);
        moveinventory();
    }
}

// --- the mixing bowl's stirring spots ----------------------------------------------------

void level3::sphit1fn(rt::Event&) {
    // Until the recipe book is opened (a13), the press still moves the bowl but the count stays at
    // 0.
    if (a[13]) ++countv;
    child("bowl_mc").goto_and_stop(2);
}

void level3::sphit2fn(rt::Event&) {
    child("bowl_mc").goto_and_stop(11);
    // Only a count of exactly 1 advances: sphit1 then sphit2 takes countv from 0 to 1 to 2, while
    // pressing sphit2 first leaves it at 0. Further presses here leave a count of 2 unchanged.
    if (a[13] && countv == 1) countv = 2;
}

}  // namespace level3
