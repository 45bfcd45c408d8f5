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

// The handler name is the key and must stay unique, since the search takes the first match. The
// hotspot need not be: "bowll" has two rows, one for each scene that arms it.
const Link links[] = {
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

// Entry scripts call this with a handler name, and the table supplies the child to arm and what
// its press does. The child must exist in the scene being entered.
void level3::link(const std::string& handler) {
    for (const Link& l : links) {
        if (handler != l.handler) continue;
        // The listener outlives this call, so it may keep a reference to the row only because the
        // table has static storage. A row copied into a local variable would leave it dangling.
        on_press(child(l.hotspot), handler, [this, &l](rt::Event&) {
            // The scene change comes last, so the hotspot and the clip it reveals are dealt with
            // while their own scene is still shown.
            if (l.hides_itself) child(l.hotspot).visible = false;
            show(l.shows);
            if (l.scene) goto_scene(l.scene);
        });
        return;
    }
    // A misspelt handler name stops the scene's entry here instead of leaving a hotspot that
    // silently does nothing.
    throw std::logic_error("level3 has no link handler '" + handler + "'");
}

// The constructor calls this, and it only builds tables and closures. Children are looked up
// later, when a scene's entry script runs.
void level3::fill_scenes() {
    // The position in this list matters: counting from 0, entry 13 is "z15", and hit13 is the
    // hotspot look_flowers hides on the hub once the bottles are settled.
    bg1array = {"",    "z34", "z2",  "z4",  "z5",  "z6",  "z8",  "z9",  "z10", "z11", "z12",
                "z13", "z14", "z15", "z18", "z19", "z20", "z24", "z25", "z26", "z31", "z28"};

    // The entry scripts capture this helper by copy, because they run long after fill_scenes has
    // returned. Capturing it by reference would leave them with a dead local.
    auto pickups = [this](std::initializer_list<int> numbers) {
        for (int n : numbers) arm_pickup_in(*this, "stobj" + str(n));
    };
    // Both ends are included: pictures(21, 24) covers stobj21, stobj22, stobj23 and stobj24.
    auto pictures = [this](int first, int last) {
        for (int n = first; n <= last; ++n) look_picture(n);
    };

    // frame, label, parent (where Back leads), what the entry script arms and shows
    scenes = {
        {1, "bg1", "", [this] { hub_content(); }},
        {2, "z1", "bg1", [this] {
             // Pressing drawhit1 moves draw1_MC to frame 2 but sets no flag itself; on the next
             // entry the drawer's look comes from a12 alone. Solving puzzle4 sets a26 and leads
             // back to this scene, where pzdrawhit1 is then no longer needed.
             link("drawhit1fn");
             link("pzdrawhit1fn");
             look_draw1_MC();
             hide_when("drawhit1", a[12]);
             look_draw2_MC();
             hide_when("pzdrawhit1", a[26]);
         }},
        {3, "z2", "bg1", [this] {
             arm_use_handler(child("bowl_hit"), "hitobject");
             look_bowl("bow_mc");
             look_picture(13);
             look_picture(5);
         }},
        {4, "z3", "z2", [this] { mixing_completion(); }},
        {5, "z4", "bg1", [this, pickups] {
             pickups({21, 22, 23, 24});
             look_bowl("bow_mc");
             link("bowllfn");
         }},
        {6, "z5", "bg1", [this] {
             look_draw1();
             link("drawhit2fn");
             look_draw2();
             hide_when("drawhit2", a[3]);
             look_keydoor();
             look_class_door();
             look_bottles(false);
             look_flowers(false);
         }},
        {7, "z6", "bg1", [this] {
             link("drawhit3fn");
             look_class_door();
             hide_when("drawhit3", a[11]);
         }},
        {8, "z7", "z6", [this] {
             // Peg i reads a[4 + i], so p1 uses a5 and p6 uses a10. Those are the flags the pegs
             // of puzzle3 set on their frame 3, and the twin here shows that same frame.
             for (int i = 1; i <= 6; ++i) look("object.p" + str(i), {{a[4 + i], 3}});
         }},
        {9, "z8", "bg1", [pickups] { pickups({3}); }},
        {10, "z9", "bg1", [pickups] { pickups({6}); }},
        {11, "z10", "bg1", [this, pickups, pictures] {
             pickups({5, 13});
             link("bowllfn1");
             pictures(21, 24);
             look_bowl("bow_mc");
             look_word_twin("obj_MC");
         }},
        {12, "z11", "bg1", [pickups] { pickups({4}); }},
        {13, "z12", "bg1", [pickups] { pickups({8}); }},
        {14, "z13", "bg1", [pickups] { pickups({7}); }},
        {15, "z14", "bg1", [this] {
             link("doll_hitfn");
             look_draw1();
             look_draw2();
             look_draw3();
             look_dolls();
             look_bottles(false);
             look_flowers(false);
         }},
        {16, "z15", "bg1", [this] {
             // The order counts: look_bottles hides the targets of filled bottles after they are
             // armed, and it brings each bottle to its seed's frame before flower_completion looks
             // for the flower there.
             for (int k = 1; k <= 6; ++k) arm_use_handler(child("bothit" + str(k)), "bothitobject");
             look_bottles(true);
             flower_completion();
         }},
        {17, "z16", "bg1", [this] {
             for (int k = 1; k <= 3; ++k) arm_use_handler(child("doll" + str(k)), "dollfn");
             look_dolls();
         }},
        {18, "z17", "z18", [this] {
             look_draw1();
             look_bottles(false);
             look_draw2();
             look_dolls();
             look_flowers(false);
         }},
        {19, "z18", "bg1", [this, pickups, pictures] {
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
        {20, "z19", "bg1", [this] { look_showcase(); }},
        {21, "z20", "bg1", [this] {
             for (int k = 1; k <= 6; ++k) arm_use_handler(child("chit" + str(k)), "candlefun");
             look_candles();
         }},
        {22, "z21", "bg1", {}},
        {23, "z22", "bg1", {}},
        {24, "z23", "z24", {}},
        {25, "z24", "bg1", [this] {
             // puzzle5 sets a27 and leads back here, so the link to "z23" goes away once the grid
             // is solved.
             link("pzdrawhit2fn");
             look_clrdraw();
             hide_when("pzdrawhit2", a[27]);
         }},
        {26, "z25", "bg1", [this, pickups, pictures] {
             pickups({5, 13});
             look_picture(7);
             pictures(22, 24);
             // The feather targets are armed on every entry, before look_word_z25 hides them when
             // all three feathers are in place.
             for (int i = 1; i <= 3; ++i) arm_use_handler(child("h" + str(i)), "hitobject1");
             look_word_z25();
             look_keydoor();
             look_bowl("bow_mc");
             look_bottles(false);
             look_draw1();
             look_draw2();
             look_draw3();
         }},
        {27, "z26", "bg1", [pickups] { pickups({15}); }},
        {28, "z27", "bg1", [this, pickups] {
             pickups({20});
             look_picture(5);
         }},
        {29, "z28", "bg1", [this] {
             // puzzle6 sets a28 and leads here, so look_keydoor is what shows its result.
             arm_use_handler(child("key_hit"), "hitobject");
             look_keydoor();
             hide_when("key_hit", a[33]);
         }},
        {30, "z29", "bg1", {}},
        {31, "z30", "bg1", [this] { end_scene(); }},
        {32, "z31", "bg1", [this] {
             arm_use_handler(child("final_key"), "hitobject");
             look_finaldoor();
         }},
        {33, "z32", "bg1", {}},
        {34, "z33", "bg1", {}},
        {35, "z34", "bg1", [this] {
             link("dhit1fn");
             link("dhit2fn");
             look_draw1_MC();
             look_draw2_MC();
             look_clrdraw();
         }},
        {36, "z35", "bg1", {}},
        // frame 37 has no entry script
        {38, "z37", "bg1", {}},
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
    // a27 is set by puzzle5, and a36 records that the hub has been entered since. look_clrdraw
    // tests both, so the drawer can look different in "z24" before and after that hub visit.
    if (a[27]) a[36] = true;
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

// "z15" with all six flowers in bloom settles the puzzle; otherwise a
// sequence of blooms left unfinished starts again from nothing.
void level3::flower_completion() {
    // The flags are tested once, before the loop. Moving a flower to frame 3 runs its bloom
    // script, which clears the flags of later orders and sets its own again 100 ms later, so a
    // test inside the loop could fail halfway.
    if (hj.all(1, 6)) {
        for (int k = 1; k <= 6; ++k)
            if (rt::Clip* flower = child(bottle_name(k)).find_child("flo_bot")) flower->goto_and_stop(3);
        // botffn sets the same flag, but only if the bottles are still shown when its delayed
        // check runs. Setting it here covers a player who left before that.
        a[2] = true;
    } else {
        // Flags left set would act on flowers that now stand closed: with hj1 to hj3 kept, a first
        // tap on flower 4 would make retest put flowers 2 and 3 straight into bloom.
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

// The drawer needs b8, b9 and b10 together, while look_dolls changes each doll on its own flag.
void level3::look_draw3() { look("draw3", {{b.all(8, 10), 2}}); }

void level3::look_draw1_MC() { look("draw1_MC", {{a[12], 2}}); }

void level3::look_draw2_MC() { look("draw2_MC", {{a[26], 2}}); }

void level3::look_clrdraw() { look("clrdraw", {{a[27], 2}, {a[36], 3}}); }

void level3::look_class_door() { look("class_door", {{a[11], 2}}); }

void level3::look_bowl(const std::string& name) { look(name, {{b[7], 2}}); }

void level3::look_showcase() { look("showcase_MC", {{a[29], 2}, {a[16], 3}}); }

void level3::look_dolls() {
    // Doll k reads b[7 + k]: doll1 uses b8 and doll3 uses b10. b7 itself belongs to the bowl.
    for (int k = 1; k <= 3; ++k) look("doll" + str(k) + "_mc", {{b[7 + k], 2}});
}

void level3::look_candles() {
    // Candle k reads a[19 + k], so candle1 uses a20 and candle6 uses a25, the same six flags
    // puzzle4 requires before it can be solved.
    for (int k = 1; k <= 6; ++k) look("candle" + str(k), {{a[19 + k], 6}});
}

void level3::look_word_twin(const std::string& name) {
    // Each feather placed shows by itself: b17 is h1, b18 is h2 and b19 is h3. This is done before
    // look, which may move the twin to another frame.
    for (int i = 1; i <= 3; ++i)
        if (b[16 + i]) descendant(name + ".h" + str(i)).alpha = 1;
    look(name, {{b.all(17, 19), 2}, {a[32], 3}});
}

// In "z25" the feathers are the level's own targets lying over the turkey.
void level3::look_word_z25() {
    // With b17 and b19 set, h1 and h3 become opaque and h2 keeps its alpha. All three stay visible
    // until the last feather is placed; then they are hidden and obj_MC moves to frame 2.
    for (int i = 1; i <= 3; ++i)
        if (b[16 + i]) child("h" + str(i)).alpha = 1;
    if (b.all(17, 19)) {
        for (int i = 1; i <= 3; ++i) child("h" + str(i)).visible = false;
        child("obj_MC").goto_and_stop(2);
    }
    // This has to follow the move to frame 2 above; the other way round, every entry with all
    // feathers placed would put the word away again.
    look("obj_MC", {{a[32], 3}});
}

void level3::look_keydoor() { look("keydoor", {{a[33], 3}, {a[28], 4}}); }

void level3::look_bottles(bool with_hotspots) {
    for (int k = 1; k <= 6; ++k)
        for (int j = 1; j <= 6; ++j) {
            // The 36 slots run bottle by bottle: the seed of order 5 in bottle 3 is v[17] and puts
            // that bottle on frame 6. retest in the flower puzzle depends on this, taking a
            // bottle's frame less one as its order.
            if (!v[(k - 1) * 6 + j]) continue;
            child(bottle_name(k)).goto_and_stop(j + 1);
            // Only filled bottles lose their target; an empty one keeps it and can still be given
            // a seed. Callers outside "z15" pass false, which leaves the targets alone.
            if (with_hotspots) child("bothit" + str(k)).visible = false;
        }
}

// The hub keeps its link to the bottles until the puzzle is settled (a2):
// flowers that bloomed while the player was already leaving "z15" leave the
// way back open, and the next entry of "z15" settles it.
void level3::look_flowers(bool on_hub) {
    // Nothing is shown for a partial sequence: with five flags set, the flowers stay as their
    // bottles present them. Callers run look_bottles first, since a bottle has its flower only on
    // a seed's frame.
    if (!hj.all(1, 6)) return;
    for (int k = 1; k <= 6; ++k)
        if (rt::Clip* flower = child(bottle_name(k)).find_child("flo_bot")) flower->goto_and_stop(3);
    if (on_hub && a[2]) child("hit13").visible = false;
}

// The hub and the close-up in "z31" read the same flags but use different frames: b20 gives 3 here
// and 2 there, a35 gives 4 here and 3 there.
void level3::look_finaldoor_hub() { look("finaldoor", {{b[20], 3}, {a[35], 4}}); }

void level3::look_finaldoor() {
    if (b[20]) {
        child("finaldoor").goto_and_stop(2);
        child("final_key").visible = false;
    }
    // Applied after the b20 step, so that the move to frame 2 cannot undo the frame a35 calls for.
    look("finaldoor", {{a[35], 3}});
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
