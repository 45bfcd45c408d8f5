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
    // The use rules' target lists repeat these numbers, and solu4's condition repeats the first
    // and third of each row, so a change here has to be made there too.
    int glass_use, stand_first_use, stand_second_use;
};

// Row n holds 3n+3, 3n+4 and 3n+5: pair 2 reads use[9], use[10] and use[11].
constexpr GlassPair glass_pairs[] = {
    {6, 7, 8}, {9, 10, 11}, {12, 13, 14}, {15, 16, 17}, {18, 19, 20},
};

}  // namespace

void level4::glass_and_stand_steps() {
    for (int pair = 1; pair <= 5; ++pair) {
        // Clip names count the pairs from 1 and the table from 0, hence the minus one: "glass1"
        // takes row 0.
        const GlassPair& p = glass_pairs[pair - 1];
        const std::string glass = "glass" + str(pair);
        const std::string stand = "stand" + str(pair);
        // For one clip the earlier step is listed before the later one, so that the later frame is
        // applied last. With use[6] and use[8] both set, glass1 is given 7 here and then 8 below;
        // the other way round it would fall back to 7.
        look(glass, {{use[p.glass_use], 7}});
        look(stand, {{use[p.stand_first_use], 2}});
        look(stand, {{use[p.stand_second_use], 6}});
        look(glass, {{use[p.glass_use] && use[p.stand_second_use], 8}});
    }
}

// The entry scripts capture the level and read its flags when they run, not while the table is
// built. A clip that appears in several scenes has its rule repeated in each of them: open[2] is
// read for cup.cu2 in bg1, zoom12, zoom15, zoom20, zoom26 and zoom33, so a new state must be added
// to every such script.
void level4::fill_scenes() {
    // The 14 scene names stand at indexes 1 to 14, matching hub_links in the settings. The
    // position is what counts, not the scene's own number: zoom24 comes last, at 14.
    bg1array = {"",       "zoom1",  "zoom3",  "zoom6",  "zoom8",  "zoom10", "zoom12", "zoom15",
                "zoom19", "zoom20", "zoom25", "zoom26", "zoom31", "zoom33", "zoom24"};

    // button, handler number (zsssfunN), scene it leads to
    zoom_buttons = {
        {"zss1", 1, "zoom2"},  {"zss2", 2, "zoom9"},  {"zss3", 3, "zoom11"}, {"zss4", 4, "zoom14"},
        {"zss5", 5, "zoom18"}, {"zss6", 6, "zoom30"}, {"zss7", 7, "zoom32"},
    };

    // frame, label, parent (where Back leads), what the entry script arms and shows
    scenes = {
        {1, "bg1", "", [this] {
             // The hub only hides these two once they are taken; their pick-up is armed in zoom1
             // and zoom10.
             hide_when("thing4", th[4]);
             hide_when("thing11", th[11]);
             look("box", {{th[10], 3}});
             look("box1", {{open[1], 2}});
             look("cup.cu2", {{open[2], 2}});
             // Flags 24 to 27 are the ones that the success steps of solu1 to solu4 set.
             look("cup2", {{open[24], 2}});
             look("cup.cu3", {{open[25], 2}});
             look("cup3.cu1", {{open[26], 2}});
             look("cup3.cu2", {{open[27], 2}});
             // The frame here is not the one the use rule sends the clip to at the moment of use:
             // can goes to 2 then, and to 4 when the scene is entered again.
             look("can", {{use[1], 4}});
             look("bag", {{use[2], 6}});
             look("cup.cu1", {{use[3], 4}});
             look("bag2", {{use[4], 7}});
             // The use rule for item 16 sets no use flag, so the door's look depends on open[29]
             // instead.
             look("fdoor", {{open[29], 6}});
             glass_and_stand_steps();
         }},
        {2, "zoom1", "bg1", [this] {
             arm_pickup_in(*this, "thing4");
             look("cup2", {{open[24], 2}});
             look("cup3.cu1", {{open[26], 2}});
             look("cup3.cu2", {{open[27], 2}});
         }},
        {3, "zoom2", "zoom3", {}},
        {4, "zoom3", "bg1", [this] {
             arm_zoom("zss1");
             hide_when("zss1", open[24]);
             look("cup2", {{open[24], 2}});
         }},
        {7, "zoom6", "bg1", [this] {
             look("box", {{th[10], 3}});
             look("can", {{use[1], 4}});
         }},
        {9, "zoom8", "bg1", [this] {
             // This script gives zss2 no hide rule, unlike those of the other six zoom buttons, so
             // use[2] changes the bag and leaves the button alone.
             arm_zoom("zss2");
             look("bag", {{use[2], 6}});
         }},
        {10, "zoom9", "zoom8", {}},
        {11, "zoom10", "bg1", [this] { arm_pickup_in(*this, "thing11"); }},
        {12, "zoom11", "zoom12", {}},
        {13, "zoom12", "bg1", [this] {
             arm_zoom("zss3");
             look("cup.cu2", {{open[2], 2}});
             hide_when("zss3", open[25]);
             look("cup.cu3", {{open[25], 2}});
         }},
        {15, "zoom14", "zoom15", {}},
        {16, "zoom15", "bg1", [this] {
             arm_zoom("zss4");
             // This button goes with an item use, target 3, and not with a solved puzzle.
             hide_when("zss4", use[3]);
             look("cup.cu1", {{use[3], 4}});
             look("cup.cu2", {{open[2], 2}});
         }},
        {19, "zoom18", "zoom19", {}},
        {20, "zoom19", "bg1", [this] {
             arm_zoom("zss5");
             // solu3's success steps set open[26] and name zoom19 as their scene, so the script
             // then finds the flag set and takes away the way back into the puzzle.
             hide_when("zss5", open[26]);
             look("cup3.cu1", {{open[26], 2}});
         }},
        {21, "zoom20", "bg1", [this] {
             look("cup.cu2", {{open[2], 2}});
             look("cup.cu3", {{open[25], 2}});
             look("bag2", {{use[4], 7}});
         }},
        {25, "zoom24", "bg1", [this] { look("box1", {{open[1], 2}}); }},
        {26, "zoom25", "bg1", [this] { glass_and_stand_steps(); }},
        {27, "zoom26", "bg1", [this] {
             look("cup.cu2", {{open[2], 2}});
             look("cup.cu1", {{use[3], 4}});
         }},
        {29, "zoom28", "bg1", {}},
        {31, "zoom30", "zoom31", {}},
        {32, "zoom31", "bg1", [this] {
             arm_zoom("zss6");
             hide_when("zss6", open[27]);
             look("cup3.cu2", {{open[27], 2}});
         }},
        {33, "zoom32", "zoom33", {}},
        {34, "zoom33", "bg1", [this] {
             arm_zoom("zss7");
             look("cup.cu2", {{open[2], 2}});
             look("cup.cu3", {{open[25], 2}});
             look("cup3.cu1", {{open[26], 2}});
             look("cup3.cu2", {{open[27], 2}});
             look("cup.cu1", {{use[3], 4}});
             // The flag that removes the button is also the one that puts fdoor on frame 6, so the
             // two change together.
             hide_when("zss7", open[29]);
             look("fdoor", {{open[29], 6}});
         }},
    };
}

}  // namespace level4
