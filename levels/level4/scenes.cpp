// Level 4's scenes: the hub link table, the zoom buttons, one entry script
// per scripted frame and the look rules the scripts re-apply from the flags.
#include <string>

#include "levels/level4/level4.h"

namespace level4 {

namespace {

std::string str(int n) { return std::to_string(n); }

// A glass on its stand: the glass's use flag (item 21) and the stand's first
// (item 20) and second (item 18) use flags.
struct GlassPair {
    int glass_use, stand_first_use, stand_second_use;
};

constexpr GlassPair glass_pairs[] = {
    {6, 7, 8}, {9, 10, 11}, {12, 13, 14}, {15, 16, 17}, {18, 19, 20},
};

}  // namespace

void level4::glass_and_stand_steps() {
    for (int pair = 1; pair <= 5; ++pair) {
        const GlassPair& p = glass_pairs[pair - 1];
        const std::string glass = "glass" + str(pair);
        const std::string stand = "stand" + str(pair);
        look(glass, {{use[p.glass_use], 7}});
        look(stand, {{use[p.stand_first_use], 2}});
        look(stand, {{use[p.stand_second_use], 6}});
        look(glass, {{use[p.glass_use] && use[p.stand_second_use], 8}});
    }
}

void level4::fill_scenes() {
    bg1array = {"",       "zoom1",  "zoom3",  "zoom6",  "zoom8",  "zoom10", "zoom12", "zoom15",
                "zoom19", "zoom20", "zoom25", "zoom26", "zoom31", "zoom33", "zoom24"};

    // button, handler number (zsssfunN), scene it leads to
    zoom_buttons = {
        {"zss1", 1, "zoom2"},  {"zss2", 2, "zoom9"},  {"zss3", 3, "zoom11"}, {"zss4", 4, "zoom14"},
        {"zss5", 5, "zoom18"}, {"zss6", 6, "zoom30"}, {"zss7", 7, "zoom32"},
    };

    // frame, label, parent (where Back leads), what the entry script arms and shows
    scenes = {
        {.frame = 1, .label = "bg1", .parent = "", .extra = [this] {
             hide_when("thing4", th[4]);
             hide_when("thing11", th[11]);
             look("box", {{th[10], 3}});
             look("box1", {{open[1], 2}});
             look("cup.cu2", {{open[2], 2}});
             look("cup2", {{open[24], 2}});
             look("cup.cu3", {{open[25], 2}});
             look("cup3.cu1", {{open[26], 2}});
             look("cup3.cu2", {{open[27], 2}});
             look("can", {{use[1], 4}});
             look("bag", {{use[2], 6}});
             look("cup.cu1", {{use[3], 4}});
             look("bag2", {{use[4], 7}});
             look("fdoor", {{open[29], 6}});
             glass_and_stand_steps();
         }},
        {.frame = 2, .label = "zoom1", .parent = "bg1", .extra = [this] {
             arm_pickup_in(*this, "thing4");
             look("cup2", {{open[24], 2}});
             look("cup3.cu1", {{open[26], 2}});
             look("cup3.cu2", {{open[27], 2}});
         }},
        {.frame = 3, .label = "zoom2", .parent = "zoom3"},
        {.frame = 4, .label = "zoom3", .parent = "bg1", .extra = [this] {
             arm_zoom("zss1");
             hide_when("zss1", open[24]);
             look("cup2", {{open[24], 2}});
         }},
        {.frame = 7, .label = "zoom6", .parent = "bg1", .extra = [this] {
             look("box", {{th[10], 3}});
             look("can", {{use[1], 4}});
         }},
        {.frame = 9, .label = "zoom8", .parent = "bg1", .extra = [this] {
             arm_zoom("zss2");
             look("bag", {{use[2], 6}});
         }},
        {.frame = 10, .label = "zoom9", .parent = "zoom8"},
        {.frame = 11, .label = "zoom10", .parent = "bg1", .extra = [this] { arm_pickup_in(*this, "thing11"); }},
        {.frame = 12, .label = "zoom11", .parent = "zoom12"},
        {.frame = 13, .label = "zoom12", .parent = "bg1", .extra = [this] {
             arm_zoom("zss3");
             look("cup.cu2", {{open[2], 2}});
             hide_when("zss3", open[25]);
             look("cup.cu3", {{open[25], 2}});
         }},
        {.frame = 15, .label = "zoom14", .parent = "zoom15"},
        {.frame = 16, .label = "zoom15", .parent = "bg1", .extra = [this] {
             arm_zoom("zss4");
             hide_when("zss4", use[3]);
             look("cup.cu1", {{use[3], 4}});
             look("cup.cu2", {{open[2], 2}});
         }},
        {.frame = 19, .label = "zoom18", .parent = "zoom19"},
        {.frame = 20, .label = "zoom19", .parent = "bg1", .extra = [this] {
             arm_zoom("zss5");
             hide_when("zss5", open[26]);
             look("cup3.cu1", {{open[26], 2}});
         }},
        {.frame = 21, .label = "zoom20", .parent = "bg1", .extra = [this] {
             look("cup.cu2", {{open[2], 2}});
             look("cup.cu3", {{open[25], 2}});
             look("bag2", {{use[4], 7}});
         }},
        {.frame = 25, .label = "zoom24", .parent = "bg1", .extra = [this] { look("box1", {{open[1], 2}}); }},
        {.frame = 26, .label = "zoom25", .parent = "bg1", .extra = [this] { glass_and_stand_steps(); }},
        {.frame = 27, .label = "zoom26", .parent = "bg1", .extra = [this] {
             look("cup.cu2", {{open[2], 2}});
             look("cup.cu1", {{use[3], 4}});
         }},
        {.frame = 29, .label = "zoom28", .parent = "bg1"},
        {.frame = 31, .label = "zoom30", .parent = "zoom31"},
        {.frame = 32, .label = "zoom31", .parent = "bg1", .extra = [this] {
             arm_zoom("zss6");
             hide_when("zss6", open[27]);
             look("cup3.cu2", {{open[27], 2}});
         }},
        {.frame = 33, .label = "zoom32", .parent = "zoom33"},
        {.frame = 34, .label = "zoom33", .parent = "bg1", .extra = [this] {
             arm_zoom("zss7");
             look("cup.cu2", {{open[2], 2}});
             look("cup.cu3", {{open[25], 2}});
             look("cup3.cu1", {{open[26], 2}});
             look("cup3.cu2", {{open[27], 2}});
             look("cup.cu1", {{use[3], 4}});
             hide_when("zss7", open[29]);
             look("fdoor", {{open[29], 6}});
         }},
    };
}

}  // namespace level4
