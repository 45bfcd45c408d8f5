// Level 3's scenes: the hub link table, the named links, one entry script per
// frame with the look rules it re-applies from the flags, the stirring spots
// and the end scene.
#include <stdexcept>
#include <string>

#include "levels/level3/level3.h"

namespace level3 {

namespace {

std::string str(int n) { return std::to_string(n); }

// A named link: a child of the level pressed (pointer-down, listener named
// after the handler) hides itself when it says so, then sends a clip of the
// level to a frame or the level to a scene.
struct Link {
    const char* handler;
    const char* hotspot;
    bool hides_itself;
    engine::ClipFrame shows;
    const char* scene;  // nullptr: none
};

const Link link_rows[] = {
    {"dhit1fn", "dhit1", false, {}, "z1"},
    {"dhit2fn", "dhit2", false, {}, "z24"},
    {"drawhit1fn", "drawhit1", true, {"draw1_MC", 2}, nullptr},
    {"pzdrawhit1fn", "pzdrawhit1", true, {}, "z21"},
    {"bowllfn", "bowll", true, {}, "z2"},   // in "z4"
    {"bowllfn1", "bowll", true, {}, "z2"},  // in "z10"
    {"drawhit2fn", "drawhit2", true, {}, "z32"},
    {"drawhit3fn", "drawhit3", true, {"class_door", 2}, nullptr},
    {"doll_hitfn", "doll_hit", true, {}, "z16"},
    {"pzdrawhit2fn", "pzdrawhit2", true, {}, "z23"},
};

}  // namespace

void level3::link(const std::string& handler) {
    for (const Link& l : link_rows) {
        if (handler != l.handler) continue;
        on_press(child(l.hotspot), handler, [this, &l](rt::Event&) {
            if (l.hides_itself) child(l.hotspot).visible = false;
            show(l.shows);
            if (l.scene) goto_scene(l.scene);
        });
        return;
    }
    throw std::logic_error("level3 has no link handler '" + handler + "'");
}

void level3::fill_scenes() {
    bg1array = {"",    "z34", "z2",  "z4",  "z5",  "z6",  "z8",  "z9",  "z10", "z11", "z12",
                "z13", "z14", "z15", "z18", "z19", "z20", "z24", "z25", "z26", "z31", "z28"};

    auto pickups = [this](std::initializer_list<int> numbers) {
        for (int n : numbers) arm_pickup_in(*this, "stobj" + str(n));
    };
    auto pictures = [this](int first, int last) {
        for (int n = first; n <= last; ++n) look_picture(n);
    };

    // frame, label, parent (where Back leads), what the entry script arms and shows
    scenes = {
        {.frame = 1, .label = "bg1", .parent = "", .extra = [this] { hub_content(); }},
        {.frame = 2, .label = "z1", .parent = "bg1", .extra = [this] {
             link("drawhit1fn");
             link("pzdrawhit1fn");
             look_draw1_MC();
             hide_when("drawhit1", a[12]);
             look_draw2_MC();
             hide_when("pzdrawhit1", a[26]);
         }},
        {.frame = 3, .label = "z2", .parent = "bg1", .extra = [this] {
             arm_use_handler(child("bowl_hit"), "hitobject");
             look_bowl("bow_mc");
             look_picture(13);
             look_picture(5);
         }},
        {.frame = 4, .label = "z3", .parent = "z2", .extra = [this] { mixing_completion(); }},
        {.frame = 5, .label = "z4", .parent = "bg1", .extra = [this, pickups] {
             pickups({21, 22, 23, 24});
             look_bowl("bow_mc");
             link("bowllfn");
         }},
        {.frame = 6, .label = "z5", .parent = "bg1", .extra = [this] {
             look_draw1();
             link("drawhit2fn");
             look_draw2();
             hide_when("drawhit2", a[3]);
             look_keydoor();
             look_class_door();
             look_bottles(false);
             look_flowers(false);
         }},
        {.frame = 7, .label = "z6", .parent = "bg1", .extra = [this] {
             link("drawhit3fn");
             look_class_door();
             hide_when("drawhit3", a[11]);
         }},
        {.frame = 8, .label = "z7", .parent = "z6", .extra = [this] {
             for (int i = 1; i <= 6; ++i) look("object.p" + str(i), {{a[4 + i], 3}});
         }},
        {.frame = 9, .label = "z8", .parent = "bg1", .extra = [pickups] { pickups({3}); }},
        {.frame = 10, .label = "z9", .parent = "bg1", .extra = [pickups] { pickups({6}); }},
        {.frame = 11, .label = "z10", .parent = "bg1", .extra = [this, pickups, pictures] {
             pickups({5, 13});
             link("bowllfn1");
             pictures(21, 24);
             look_bowl("bow_mc");
             look_word_twin("obj_MC");
         }},
        {.frame = 12, .label = "z11", .parent = "bg1", .extra = [pickups] { pickups({4}); }},
        {.frame = 13, .label = "z12", .parent = "bg1", .extra = [pickups] { pickups({8}); }},
        {.frame = 14, .label = "z13", .parent = "bg1", .extra = [pickups] { pickups({7}); }},
        {.frame = 15, .label = "z14", .parent = "bg1", .extra = [this] {
             link("doll_hitfn");
             look_draw1();
             look_draw2();
             look_draw3();
             look_dolls();
             look_bottles(false);
             look_flowers(false);
         }},
        {.frame = 16, .label = "z15", .parent = "bg1", .extra = [this] {
             for (int k = 1; k <= 6; ++k) arm_use_handler(child("bothit" + str(k)), "bothitobject");
             look_bottles(true);
             flower_completion();
         }},
        {.frame = 17, .label = "z16", .parent = "bg1", .extra = [this] {
             for (int k = 1; k <= 3; ++k) arm_use_handler(child("doll" + str(k)), "dollfn");
             look_dolls();
         }},
        {.frame = 18, .label = "z17", .parent = "z18", .extra = [this] {
             look_draw1();
             look_bottles(false);
             look_draw2();
             look_dolls();
             look_flowers(false);
         }},
        {.frame = 19, .label = "z18", .parent = "bg1", .extra = [this, pickups, pictures] {
             pickups({5, 13});
             look_picture(7);
             look_keydoor();
             pictures(22, 24);
             look_bowl("bow_mc");
             look_bottles(false);
             look_draw1();
             look_draw2();
             look_draw3();
             look_flowers(false);
             look_word_twin("obj_MC");
         }},
        {.frame = 20, .label = "z19", .parent = "bg1", .extra = [this] { look_showcase(); }},
        {.frame = 21, .label = "z20", .parent = "bg1", .extra = [this] {
             for (int k = 1; k <= 6; ++k) arm_use_handler(child("chit" + str(k)), "candlefun");
             look_candles();
         }},
        {.frame = 22, .label = "z21", .parent = "bg1"},
        {.frame = 23, .label = "z22", .parent = "bg1"},
        {.frame = 24, .label = "z23", .parent = "z24"},
        {.frame = 25, .label = "z24", .parent = "bg1", .extra = [this] {
             link("pzdrawhit2fn");
             look_clrdraw();
             hide_when("pzdrawhit2", a[27]);
         }},
        {.frame = 26, .label = "z25", .parent = "bg1", .extra = [this, pickups, pictures] {
             pickups({5, 13});
             look_picture(7);
             pictures(22, 24);
             for (int i = 1; i <= 3; ++i) arm_use_handler(child("h" + str(i)), "hitobject1");
             look_word_z25();
             look_keydoor();
             look_bowl("bow_mc");
             look_bottles(false);
             look_draw1();
             look_draw2();
             look_draw3();
         }},
        {.frame = 27, .label = "z26", .parent = "bg1", .extra = [pickups] { pickups({15}); }},
        {.frame = 28, .label = "z27", .parent = "bg1", .extra = [this, pickups] {
             pickups({20});
             look_picture(5);
         }},
        {.frame = 29, .label = "z28", .parent = "bg1", .extra = [this] {
             arm_use_handler(child("key_hit"), "hitobject");
             look_keydoor();
             hide_when("key_hit", a[33]);
         }},
        {.frame = 30, .label = "z29", .parent = "bg1"},
        {.frame = 31, .label = "z30", .parent = "bg1", .extra = [this] { end_scene(); }},
        {.frame = 32, .label = "z31", .parent = "bg1", .extra = [this] {
             arm_use_handler(child("final_key"), "hitobject");
             look_finaldoor();
         }},
        {.frame = 33, .label = "z32", .parent = "bg1"},
        {.frame = 34, .label = "z33", .parent = "bg1"},
        {.frame = 35, .label = "z34", .parent = "bg1", .extra = [this] {
             link("dhit1fn");
             link("dhit2fn");
             look_draw1_MC();
             look_draw2_MC();
             look_clrdraw();
         }},
        {.frame = 36, .label = "z35", .parent = "bg1"},
        // frame 37 has no entry script
        {.frame = 38, .label = "z37", .parent = "bg1"},
    };
}

// --- scene-specific entry steps ---------------------------------------------------

void level3::hub_content() {
    for (int n = 3; n <= 8; ++n) look_picture(n);
    look_picture(13);
    hide_when("finaldoor.stobj15", temp[15]);
    for (int n = 21; n <= 24; ++n) look_picture(n);
    look_draw1();
    look_draw2();
    look_draw3();
    look_class_door();
    look_bowl("bowl_mc");
    look_showcase();
    look_dolls();
    look_candles();
    look_word_twin("turkey");
    look("drw", {{a[26], 2}});
    look_keydoor();
    look_bottles(false);
    look_flowers(true);
    look_finaldoor_hub();
    if (a[27]) a[36] = true;
}

// Every visit of "z3" starts the stir count afresh; a finished mixing shows
// the bowl with its drum at once.
void level3::mixing_completion() {
    countv = 0;
    link("sphit1", "sphit1fn", &level3::sphit1fn);
    link("sphit2", "sphit2fn", &level3::sphit2fn);
    if (a[14] && a[15] && d[19] && a[13]) {
        child("sphit1").visible = false;
        child("sphit2").visible = false;
        child("bowl_mc").goto_and_stop(14);
        moveinventory();
    }
}

// "z15" with all six flowers in bloom settles the puzzle; otherwise a
// sequence of blooms left unfinished starts again from nothing.
void level3::flower_completion() {
    if (hj.all(1, 6)) {
        for (int k = 1; k <= 6; ++k)
            if (rt::Clip* flower = child(bottle_name(k)).find_child("flo_bot")) flower->goto_and_stop(3);
        a[2] = true;
    } else {
        for (int j = 1; j <= 6; ++j) hj[j] = false;
    }
}

// The end scene runs the level-end sequence on the level's own frame.
void level3::end_scene() {
    child("back_btn").visible = false;
    level_end_sequence(*this);
}

// --- look rules --------------------------------------------------------------------

void level3::look_picture(int n) { hide_when("stobj" + str(n), temp[n]); }

void level3::look_draw1() { look("draw1", {{a[2], 2}}); }

void level3::look_draw2() { look("draw2", {{a[3], 2}}); }

void level3::look_draw3() { look("draw3", {{b.all(8, 10), 2}}); }

void level3::look_draw1_MC() { look("draw1_MC", {{a[12], 2}}); }

void level3::look_draw2_MC() { look("draw2_MC", {{a[26], 2}}); }

void level3::look_clrdraw() { look("clrdraw", {{a[27], 2}, {a[36], 3}}); }

void level3::look_class_door() { look("class_door", {{a[11], 2}}); }

void level3::look_bowl(const std::string& name) { look(name, {{b[7], 2}}); }

void level3::look_showcase() { look("showcase_MC", {{a[29], 2}, {a[16], 3}}); }

void level3::look_dolls() {
    for (int k = 1; k <= 3; ++k) look("doll" + str(k) + "_mc", {{b[7 + k], 2}});
}

void level3::look_candles() {
    for (int k = 1; k <= 6; ++k) look("candle" + str(k), {{a[19 + k], 6}});
}

void level3::look_word_twin(const std::string& name) {
    for (int i = 1; i <= 3; ++i)
        if (b[16 + i]) descendant(name + ".h" + str(i)).alpha = 1;
    look(name, {{b.all(17, 19), 2}, {a[32], 3}});
}

// In "z25" the feathers are the level's own targets lying over the turkey.
void level3::look_word_z25() {
    for (int i = 1; i <= 3; ++i)
        if (b[16 + i]) child("h" + str(i)).alpha = 1;
    if (b.all(17, 19)) {
        for (int i = 1; i <= 3; ++i) child("h" + str(i)).visible = false;
        child("obj_MC").goto_and_stop(2);
    }
    look("obj_MC", {{a[32], 3}});
}

void level3::look_keydoor() { look("keydoor", {{a[33], 3}, {a[28], 4}}); }

void level3::look_bottles(bool with_hotspots) {
    for (int k = 1; k <= 6; ++k)
        for (int j = 1; j <= 6; ++j) {
            if (!v[(k - 1) * 6 + j]) continue;
            child(bottle_name(k)).goto_and_stop(j + 1);
            if (with_hotspots) child("bothit" + str(k)).visible = false;
        }
}

// The hub keeps its link to the bottles until the puzzle is settled (a2):
// flowers that bloomed while the player was already leaving "z15" leave the
// way back open, and the next entry of "z15" settles it.
void level3::look_flowers(bool on_hub) {
    if (!hj.all(1, 6)) return;
    for (int k = 1; k <= 6; ++k)
        if (rt::Clip* flower = child(bottle_name(k)).find_child("flo_bot")) flower->goto_and_stop(3);
    if (on_hub && a[2]) child("hit13").visible = false;
}

void level3::look_finaldoor_hub() { look("finaldoor", {{b[20], 3}, {a[35], 4}}); }

void level3::look_finaldoor() {
    if (b[20]) {
        child("finaldoor").goto_and_stop(2);
        child("final_key").visible = false;
    }
    look("finaldoor", {{a[35], 3}});
}

// --- the mixing bowl's stirring spots ----------------------------------------------------

void level3::sphit1fn(rt::Event&) {
    if (a[13]) ++countv;
    child("bowl_mc").goto_and_stop(2);
}

void level3::sphit2fn(rt::Event&) {
    child("bowl_mc").goto_and_stop(11);
    if (a[13] && countv == 1) countv = 2;
}

}  // namespace level3
