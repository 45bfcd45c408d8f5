// Level 3's scene clips: the doors, drawers, bowls, showcase, matchbox, book
// and turkey with scripts of their own, the holders that offer one pick-up
// or drum once opened, and the display twins that show an object without
// arming anything.
#include "levels/level3/clips.h"

#include <string>
#include <vector>

#include "levels/level3/level3.h"
#include "levels/level3/scripted_clip.h"

namespace level3 {

namespace {

// --- holders: frame 1 stops; frame 2, reached when the scene opens them,
// offers one pick-up or drum. ---------------------------------------------------------

struct HolderRow {
    const char* class_name;
    const char* child;
    bool is_drum;
    int sets_a;  // milestone set on frame 2, 0: none
};

const std::vector<HolderRow> holders = {
    {"xjkxzzaesdwstfg_965", "stobj1", false, 12},  // draw1_MC in "z1": the recipe book
    {"xcvdfgvd_967", "stobj19", false, 0},         // draw2_MC in "z1": the pattern card
    {"vfg_1002", "stobj16", false, 0},             // bow_mc in "z25": feather 2
    {"vgt_990", "dr2", true, 0},                   // the hub's drw: drum 2
    {"fhjhj_988", "dr1", true, 0},                 // draw1 in "z5": drum 1, once the flowers bloomed
};

std::vector<ScriptedRow> holder_rows() {
    std::vector<ScriptedRow> rows;
    for (const HolderRow& h : holders) {
        std::vector<Step> open;
        if (h.sets_a) open.push_back(sets(a_flag(h.sets_a)));
        open.push_back(h.is_drum ? drum(h.child) : pickup(h.child));
        rows.push_back({h.class_name, {{1, {stop_here()}}, {2, open}}});
    }
    return rows;
}

// --- display twins: the same frames as the live clip, with its pick-up or
// drum picture hidden by the same flag; a few keep a step of the live one. -----------

struct TwinRow {
    const char* class_name;
    int frame;             // the frame that shows the picture
    const char* child;
    engine::LevelFlag<level3> hidden_when;
    std::vector<FrameScript> also;
};

std::vector<ScriptedRow> twin_rows() {
    const std::vector<TwinRow> twins = {
        {"fgvfg_1081", 2, "stobj1", temp_flag(1), {}},       // draw1_MC in "z34"
        {"fgvfgcopy_1083", 2, "stobj19", temp_flag(19), {}},  // draw2_MC in "z34"
        {"vfg_873", 2, "stobj16", temp_flag(16), {}},         // bow_mc in "z18"
        {"retr_827", 2, "dr2", bt_flag(6), {}},               // drum 2's holder seen elsewhere
        {"vbgt_825", 2, "dr1", bt_flag(5), {}},               // draw1 outside "z5"
        {"gfgt_799", 3, "stobj12", temp_flag(12), {}},        // the hub's showcase
        {"bgvfvb_851", 3, "stobj20", temp_flag(20), {}},      // the hub's turkey, obj_MC in "z10" and "z18"
        {"gfjnghfk_801", 4, "stobj14", temp_flag(14), {{2, {after(200, to_frame(3))}}}},  // the key door elsewhere
        {"gvgbf_1072", 2, "stobj17", temp_flag(17),
         {{3, {hotspot("frhit", "frhitfn", to_frame(2))}}}},  // clrdraw in "z34"
    };
    std::vector<ScriptedRow> rows;
    for (const TwinRow& t : twins) {
        ScriptedRow row{t.class_name, {{1, {stop_here()}}, {t.frame, {hide_if(t.child, t.hidden_when)}}}};
        row.frames.insert(row.frames.end(), t.also.begin(), t.also.end());
        rows.push_back(std::move(row));
    }
    return rows;
}

// --- clips with scripts of their own ---------------------------------------------------

std::vector<ScriptedRow> live_rows() {
    return {
        // the turkey in "z25": complete once the three feathers are placed;
        // its word is the key door's code and it leads behind itself to "z27"
        {"Symbol42_1059",
         {{1, {stop_here()}},
          {2, {hotspot("word_hit1", "word_hit1fn", to_frame(3), true), custom([](rt::Clip& c, level3& l) {
                   if (!l.a[32]) return;
                   c.child("word_hit1").visible = false;
                   c.goto_and_stop(3);
               })}},
          {3, {hotspot("word_hit", "word_hitfn", to_scene("z27"), true), sets(a_flag(32)),
               hide_if("stobj20", temp_flag(20))}}}},
        // the matchbox in panel 3: one press opens it a little, the second
        // slides it open in two steps of 100 ms and offers the match
        {"bghfdgdf_954",
         {{1, {stop_here(), hotspot("match_hit1", "match_hit1fn", next_frame())}},
          {2, {sets(a_flag(17))}},
          {3, {after(100, to_frame(4))}},
          {4, {after(100, to_frame(5))}},
          {5, {sets(a_flag(18)), pickup("stobj18")}}}},
        // the recipe book in panel 2: opening it undoes any stirring made before
        {"dfyertgyu_951",
         {{1, {stop_here(), hotspot("book_hit1", "book_hit1fn", run([](rt::Clip& c, level3& l) {
                                        c.goto_and_stop(2);
                                        l.a[14] = false;
                                        l.a[15] = false;
                                        l.countv = 1;
                                    }),
                                    true)}},
          {2, {sets(a_flag(13))}}}},
        // the final door in "z31": its handle opens it and, 400 ms later, the way out
        {"dsfsadg_1068",
         {{1, {stop_here()}},
          {2, {hotspot("feathr_hit", "feathr_hitfn", next_frame())}},
          {3, {after(200, to_frame(4)), sets(a_flag(35))}},
          {4, {after(200, to_scene("z30"))}}}},
        // the bowl in "z2": with the corn in it, the spoon leads to the mixing
        {"ffet_979", {{1, {stop_here()}}, {2, {hotspot("spoonhit2", "spoonhit2fn", to_scene("z3"), true)}}}},
        // the key door in "z28": the brass key turns it to frame 3 after 200 ms,
        // whose lock leads to the letter dials; solved, it offers the golden key.
        // A door left while turning still counts as turned.
        {"fvf_991",
         {{1, {stop_here()}},
          {2, {after(200, to_frame(3), a_flag(33))}},
          {3, {sets(a_flag(33)), hotspot("key_hit1", "key_hit1fn", to_scene("z33"), true)}},
          {4, {pickup("stobj14")}}}},
        // the showcase in "z19": two presses open it and offer the matchbox
        {"gfdhgfh_1031",
         {{1, {stop_here(), hotspot("showcase_hit", "showcase_hitfn", next_frame())}},
          {2, {sets(a_flag(29)), hotspot("showcase_hit1", "showcase_hit1fn", next_frame())}},
          {3, {sets(a_flag(16)), pickup("stobj12")}}}},
        // the class door in "z6": open, it shows the pegs set so far and leads to them
        {"gffhd_993",
         {{1, {stop_here()}},
          {2, {hotspot("drawhit4", "drawhit4fn", to_scene("z7"), true), sets(a_flag(11)),
               custom([](rt::Clip& c, level3& l) {
                   for (int i = 1; i <= 6; ++i)
                       if (l.a[4 + i]) c.child("p" + std::to_string(i)).goto_and_stop(3);
               })}}}},
        // the mixing bowl in "z3": two stirring runs of 900 ms with Back hidden;
        // the second ends with drum 3 when the book was read during this visit
        {"ghhfjbvhgf_984",
         {{1, {stop_here(), back_shown(true)}},
          {2, {back_shown(false), after(300, to_frame(3))}},
          {3, {after(300, to_frame(4))}},
          {4, {sets(a_flag(14)), after(300, to_frame(1))}},
          {11, {back_shown(false), after(300, to_frame(12))}},
          {12, {after(300, to_frame(13))}},
          {13, {sets(a_flag(15)), after(300, run([](rt::Clip& c, level3& l) {
                                              if (l.countv == 0) return c.goto_and_stop(1);
                                              l.d[19] = true;
                                              c.goto_and_stop(14);
                                          }))}},
          {14, {back_shown(true), drum("dr3")}}}},
        // the drawer clrdraw in "z24": opened by the grid lock; later shown
        // pushed in, a press pulls it out again
        {"gvgbf_1043",
         {{1, {stop_here()}},
          {2, {pickup("stobj17")}},
          {3, {hotspot("frhit1", "frhit1fn", to_frame(2))}}}},
    };
}

std::vector<ScriptedRow> all_rows() {
    std::vector<ScriptedRow> rows = live_rows();
    for (auto&& part : {holder_rows(), twin_rows()}) rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

}  // namespace

void register_scene_clips(rt::ClassRegistry& classes) {
    static const std::vector<ScriptedRow> rows = all_rows();
    register_rows(classes, rows);
}

}  // namespace level3
