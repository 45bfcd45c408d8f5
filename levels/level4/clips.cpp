// Level 4's scene clips. Most of them are one pattern: a table of frame
// scripts made of a few steps (arming a target, pick-up or pieces, a button
// that sets a flag and moves on, the input blocker, timed steps, the level
// end). Each table below is one kind of clip and lists the library names it
// serves. The glasses and stands, whose last frames look at their partner,
// are classes of their own (glasses.cpp).
#include "levels/level4/clips.h"

#include <string>
#include <vector>

#include "engine/level.h"
#include "engine/scene_clip.h"
#include "levels/level4/glasses.h"
#include "levels/level4/level4.h"

namespace level4 {

namespace {

using engine::SceneRow;
using engine::SceneStep;
using namespace engine::scene;

constexpr double step_ms = 200;

// The level's open flag `n`.
SceneStep sets_open(int n) {
    return [n](engine::SceneClip& c) { engine::level_of<level4>(c).open[n] = true; };
}

// Click on `child`: open flag `open` (0: none), then to `frame`.
SceneStep button(std::string child, int open, int frame) {
    return engine::scene::button(std::move(child), open ? all({sets_open(open), to_frame(frame)}) : to_frame(frame));
}

// Click on `child`: Back hidden, then to `frame`.
SceneStep handle_hiding_back(std::string child, int frame) {
    return engine::scene::button(std::move(child), all({back_shown(false), to_frame(frame)}));
}

SceneStep after(int frame) { return to_after(frame, step_ms); }

// After 200 ms: the blocker hidden if `hides_blocker`, the level to `scene`.
SceneStep after_scene(std::string scene, bool hides_blocker) {
    return engine::scene::after(step_ms, hides_blocker ? all({blocker(false), to_scene(scene)}) : to_scene(scene));
}

// Every clip of these tables rests on each frame it is sent to.
struct ClipRow : SceneRow {
    ClipRow(std::string class_name, std::vector<engine::SceneFrame> frames)
        : SceneRow{std::move(class_name), std::move(frames), true} {}
};

// Reveal clips on item targets: the use rule sends them to frame 2, and they
// play on by their own delays with the blocker up.
const std::vector<ClipRow> reveal_clips = {
    {"Symbol20copy_682",  // can, "zoom6"
     {{1, {target("hitstobj1")}},
      {2, {blocker(true), after(3)}},
      {3, {after(4)}},
      {4, {pickup("thing18"), blocker(false)}}}},
    {"trrecu_766",  // bag close-up, "zoom9"
     {{1, {target("hitstobj2")}},
      {2, {blocker(true), after(3)}},
      {3, {after(4)}},
      {4, {after(5)}},
      {5, {after_scene("zoom8", true)}}}},
    {"e6yt4dri_773",  // cu1, "zoom14"
     {{1, {target("hitstobj3")}},
      {2, {blocker(true), after(3)}},
      {3, {blocker(false), after_scene("zoom15", false)}}}},
    {"hghbgbhcopy_672",  // bag2, "zoom20"
     {{1, {target("hitstobj4")}},
      {2, {blocker(true), after(3)}},
      {3, {after(4)}},
      {4, {after(5)}},
      {5, {blocker(false), after(7)}},
      {7, {pickup("thing7")}}}},
    {"Symbol15copy_786",  // the door lock, "zoom32"
     {{1, {target("hitstobj5")}},
      {2, {button("zs111", 29, 3)}},
      {3, {blocker(true), after(4)}},
      {4, {after(5)}},
      {5, {after(6)}},
      {6, {after_scene("zoom33", true)}}}},
    {"Symbol15copy_677",  // the exit door, "zoom33"
     {{1, {}},
      {6, {handle_hiding_back("zs112", 7)}},
      {7, {level_end()}}}},
};

// Views that the entry scripts send to a frame.
const std::vector<ClipRow> views = {
    {"Symbol1copy14_670", {{1, {}}, {6, {pickup("thing12")}}}},  // bag, "zoom8"
    {"Symbol5copy3_769", {{1, {}}, {4, {pickup("thing2")}}}},    // cup.cu1
};

// Clips opened by a button of their own.
const std::vector<ClipRow> opened_by_button = {
    {"Symbol9_650", {{1, {button("zs1", 0, 2)}}, {2, {pickup("thing10")}}}},  // box; frame 3 the emptied box
    {"bnbvncopy2_643",                                                        // box1, the candle box
     {{1, {button("zs2", 1, 2)}}, {2, {pieces({"thing20", "thing21", "thing22", "thing23", "thing24"})}}}},
    {"Symbol6copy6_614", {{1, {button("zs3", 2, 2)}}, {2, {pickup("thing6")}}}},  // cup.cu2
};

// Puzzle boxes: closed on frame 1, open with one pick-up on frame 2. The
// entry scripts open them once their puzzle is solved. The fourth, cup2
// (Symbol8copy3_771, solu1), is the class of level 1's cup1, which serves
// both levels; level 1 registers it.
const std::vector<ClipRow> puzzle_boxes = {
    {"Symbol11copy3_560", {{1, {}}, {2, {pickup("thing16")}}}},  // cup3.cu2, solu4
    {"Symbol17copy_577", {{1, {}}, {2, {pickup("thing14")}}}},   // cup.cu3, solu2
    {"Symbol2copy9_596", {{1, {}}, {2, {pickup("thing5")}}}},    // cup3.cu1, solu3
};

// Contents of the examine panels; they keep their frame for the whole level.
const std::vector<ClipRow> panel_contents = {
    {"Symbol2copy10_618", {{1, {button("zs4", 4, 5)}}, {5, {pickup("thing8"), sets_open(4)}}}},  // pumb, panel 2
    {"Symbol1copy21_625", {{1, {button("zs5", 6, 5)}}, {5, {sets_open(6), pickup("thing15")}}}},  // cap, panel 3
    {"awrexy_742", {{1, {button("zs6", 7, 2)}}, {2, {button("zs7", 8, 5)}}, {5, {pickup("thing1")}}}},  // panel 4
    {"vfcgfdcopy_607",  // sh, panel 5
     {{1, {button("zs8", 9, 2)}}, {2, {button("zs9", 10, 6)}}, {6, {pickup("thing9"), sets_open(10)}}}},
    {"Symbol1copy23_747",  // panel 6
     {{1, {button("zs11", 11, 2)}},
      {2, {button("zs12", 12, 3)}},
      {3, {button("zs13", 13, 4)}},
      {4, {button("zs14", 14, 5)}},
      {5, {pickup("thing19")}}}},
    {"Symbol1copy16_674",  // panel 7
     {{1, {button("zs15", 15, 2)}}, {2, {button("zs16", 16, 3)}}, {3, {button("zs17", 17, 4)}}, {4, {pickup("thing17")}}}},
    {"Symbol1copy22_620", {{1, {button("zs18", 18, 3)}}}},  // panel 8
    {"bgvfcopy2_611",                                       // panel 9
     {{1, {button("zs19", 19, 2)}}, {2, {button("zs20", 20, 3)}}, {3, {button("zs21", 21, 4)}}}},
    {"Symbol1copy17_652", {{1, {button("zs22", 22, 2)}}, {2, {button("zs23", 23, 4)}}, {4, {pickup("thing13")}}}},  // panel 10
    {"Symbol21copy2_760", {{1, {button("zs233", 28, 2)}}, {2, {after(3)}}, {3, {pickup("thing21")}}}},  // panel 11
};

}  // namespace

void register_scene_clips(rt::ClassRegistry& classes) {
    for (const auto* table : {&reveal_clips, &views, &opened_by_button, &puzzle_boxes, &panel_contents})
        for (const ClipRow& row : *table) engine::register_scene_row(classes, row);
    register_glasses_and_stands(classes);
}

}  // namespace level4
