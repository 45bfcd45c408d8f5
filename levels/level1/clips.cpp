// Level 1's scene clips. Every pattern here is a table of the library names
// it serves; a row gives what sets one name apart, and each row becomes an
// engine::SceneRow of steps per frame.
#include "levels/level1/clips.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/level.h"
#include "engine/scene_clip.h"
#include "levels/level1/level1.h"

namespace level1 {

namespace {

using engine::SceneClip;
using engine::SceneFrame;
using engine::SceneRow;
using engine::SceneStep;
using namespace engine::scene;

// A piece inside the clip, hidden once placed. Arming uses only engine
// members, so a class that arms also serves another level's copy of its symbol.
SceneStep piece(std::string child) { return pieces({std::move(child)}); }

// The flower's frame 2 looks the same before, between and after its first
// two items: its text says how many of the three the soil has taken.
SceneStep shows_soil_count() {
    return [](SceneClip& c) {
        c.child("soil_txt").set_text("taken in: " + std::to_string(engine::level_of<level1>(c).sp1) + " of 3");
    };
}

// The level's open flag `n` (0: none).
SceneStep sets_open(int n) {
    return [n](SceneClip& c) {
        if (n) engine::level_of<level1>(c).open[n] = true;
    };
}

// Click on `name`: open flag `n` (0: none), then to `frame`.
SceneStep button_to(const char* name, int sets_open_flag, int frame) {
    return button(name, all({sets_open(sets_open_flag), to_frame(frame)}));
}

// --- containers the level opens: a look rule moves them to their open frame,
// whose script arms what they hold. ---------------------------------------------

struct ContainerRow {
    const char* class_name;
    int open_frame;
    std::vector<SceneStep> contents;
};

const std::vector<ContainerRow> containers = {
    {"Symbol8copy3_771", 2, {pickup("thing3")}},  // cup1, opened by sol1; also level 4's cup2
    {"DFQWAQW_392", 2, {pickup("thing4"), pickup("thing5"), pickup("thing6"), pickup("thing7")}},  // cu, sol2
    {"DFGDFG_291", 4, {pickup("thing9")}},        // the lock box, sol5
    {"cbvbcvb_345", 2, {piece("thing18")}},       // the pumpkin, sol3
    {"dgfgd_354", 2, {piece("thing21")}},         // the other piece holder of the library
    {"dd_51", 3, {piece("thing22")}},             // a cup of the cup game, the prize
};

SceneRow container(const ContainerRow& r) { return {r.class_name, {{1, {stop_here()}}, {r.open_frame, r.contents}}}; }

// --- containers opened by their own buttons: each click sets a flag and moves
// on one frame, whose script arms the next button. ------------------------------

struct ButtonStep {
    int frame;
    const char* button;
    int sets_open;  // open flag set by the click, 0: none
    int next;
};

struct ButtonStepsRow {
    const char* class_name;
    std::vector<ButtonStep> steps;
    int last_frame;
    std::vector<SceneStep> contents;
};

const std::vector<ButtonStepsRow> button_steps = {
    {"ghgh_311", {{1, "zs9", 12, 2}}, 2, {pickup("thing2")}},  // cup4
    {"bnbvn_347",
     {{1, "zs1", 5, 2}, {2, "zs2", 6, 3}, {3, "zs3", 7, 4}, {4, "zs4", 8, 5}, {5, "zs5", 9, 6}, {6, "zs6", 10, 7}},
     7,
     {pickup("thing12")}},  // box
    {"Symbol1copy_490",
     {{1, "zs10", 13, 2}, {2, "zs11", 14, 3}, {3, "zs12", 15, 4}, {4, "zs13", 16, 5}, {5, "zs14", 17, 6}, {6, "zs15", 18, 7}},
     7,
     {pickup("thing14")}},  // panel 2's sewing tin
    {"bvcghdzb_436", {{1, "zs101", 24, 2}, {2, "zs1011", 0, 3}}, 3, {}},  // panel 5's letter
};

// Frame 1 also stops; the last frame's script (added last) arms the contents.
SceneRow button_steps_row(const ButtonStepsRow& r) {
    SceneRow row{r.class_name, {}};
    for (const ButtonStep& s : r.steps) {
        std::vector<SceneStep> steps;
        if (s.frame == 1) steps.push_back(stop_here());
        steps.push_back(button_to(s.button, s.sets_open, s.next));
        row.frames.push_back({s.frame, std::move(steps)});
    }
    row.frames.push_back({r.last_frame, r.contents});
    return row;
}

// --- the glass dome over the cup game and its wide view: frame 2 shows the
// cup game's outcome from the level's flags. ---------------------------------------

struct DomeRow {
    const char* class_name;
    const char* button;  // opens the dome (sets open11); nullptr in the wide view
    const char* cups;    // dotted path prefix of the cups m1..m3
};

const std::vector<DomeRow> domes = {
    {"DFFDG_535", "zs8", "toypuz."},  // cup2 in "zoom26"
    {"DFFDG_421", nullptr, ""},       // its display twin
};

// Frame 2: the live dome passes taps to the cups; once the cup game is
// played, the chosen cup shows its outcome and the others are lifted.
SceneStep dome_outcome(const DomeRow& row) {
    return [&row](SceneClip& c) {
        if (row.button) c.child("glass").mouse_enabled = false;
        level1& lv = engine::level_of<level1>(c);
        if (!lv.open[29]) return;  // the cup game is still to be played
        const std::string cups = row.cups;
        if (lv.toyc >= 1 && lv.toyc <= 3)
            c.descendant(cups + "m" + std::to_string(lv.toyc)).goto_and_stop(lv.g[22] ? 4 : 3);
        for (int m = 1; m <= 3; ++m) {
            rt::Clip& cup = c.descendant(cups + "m" + std::to_string(m));
            if (cup.current_frame() == 1) cup.goto_and_stop(2);
        }
    };
}

SceneRow dome(const DomeRow& r) {
    std::vector<SceneStep> first{stop_here()};
    if (r.button) first.push_back(button_to(r.button, 11, 2));
    return {r.class_name, {{1, first}, {2, {dome_outcome(r)}}}};
}

// --- cans: frame 1 arms the can's target, the use moves it to frame 2, which
// fills it 200 ms later. --------------------------------------------------------------

struct CanRow {
    const char* class_name;
    const char* target;
};

const std::vector<CanRow> cans = {
    {"QWE_363", "hitstobj15"}, {"Symbol6_367", "hitstobj16"}, {"FGH_370", "hitstobj17"},
    {"Symbol7_323", "hitstobj19"}, {"Symbol8_325", "hitstobj20"},
};

SceneRow can(const CanRow& r) { return {r.class_name, {{1, {stop_here(), target(r.target)}}, {2, {to_after(3, 200)}}}}; }

// --- animated objects and panel contents: a table of frame scripts made of a
// few steps (timed steps, arming, the input blocker, buttons). -----------------------

// The level's use flag `n`.
SceneStep sets_use(int n) {
    return [n](SceneClip& c) { engine::level_of<level1>(c).use[n] = true; };
}

// Item `item` shown again, then hidden if uses `use_a` and `use_b` are made.
SceneStep shows_item_unless(int item, int use_a, int use_b) {
    return [item, use_a, use_b](SceneClip& c) {
        level1& lv = engine::level_of<level1>(c);
        rt::Clip& it = lv.item(item);
        it.visible = true;
        if (lv.use[use_a] && lv.use[use_b]) it.visible = false;
    };
}

SceneStep button_to_scene(const char* name, const char* label) { return button(name, to_scene(label)); }

// Frames first..last each step on to the next after `ms`.
std::vector<SceneFrame> run(int first, int last, double ms) {
    std::vector<SceneFrame> out;
    for (int f = first; f <= last; ++f) out.push_back({f, {to_after(f + 1, ms)}});
    return out;
}

std::vector<SceneFrame> join(std::vector<std::vector<SceneFrame>> parts) {
    std::vector<SceneFrame> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

const std::vector<SceneRow> scripted = {
    // can4: item 14 opens it, item 19 lies inside, item 18 fills it
    {"vbvbn_316", {{1, {stop_here(), target("hitstobj9")}},
                   {2, {to_after(3, 300)}},
                   {3, {to_after(4, 300)}},
                   {4, {pickup("thing19"), target("hitstobj18")}},
                   {5, {to_after(6, 200)}}}},
    // the padlock of "zoom27"
    {"DFGDFGcopy_541", {{1, {stop_here(), target("hitstobj3")}}, {2, {to_after(3, 200)}}, {3, {to_after(4, 200)}}}},
    // the drum
    {"Symbol16copy_350", join({{{1, {stop_here(), target("hitstobj2")}}, {2, {blocker(true), to_after(3, 200)}}},
                               run(3, 7, 200),
                               {{8, {piece("thing20"), blocker(false)}}}})},
    // the cake
    {"bnbvn_519", join({{{1, {stop_here(), target("hitstobj1")}}, {2, {blocker(true), to_after(3, 200)}}},
                        run(3, 8, 200),
                        {{9, {blocker(false), piece("thing19"), shows_item_unless(10, 1, 4)}}}})},
    // the fruit basket in "zoom22" and in "zoom34"
    {"fds_372", join({{{1, {stop_here()}}}, run(2, 5, 200),
                      {{6, {pickup("thing13"), button_to_scene("zss61", "zoom34")}}}})},
    {"fds_543", join({{{1, {stop_here()}}}, run(2, 5, 200), {{6, {pickup("thing13")}}}})},
    // the flower: two waterings play 3 to 5 and return to 2, the third blooms (11 to 13)
    {"bnmbncopy2_431", {{1, {stop_here()}},
                        {2, {stop_here(), target("hitstobj11"), shows_soil_count()}},
                        {3, {blocker(true), to_after(4, 200)}},
                        {4, {to_after(5, 200)}},
                        {5, {blocker(false), to_after(2, 200)}},
                        {11, {blocker(true), to_after(12, 200)}},
                        {12, {to_after(13, 200)}},
                        {13, {stop_here(), blocker(false), sets_use(12), piece("thing24")}}}},
    // panel 1's cookbook
    {"Symbol18_485", {{1, {stop_here(), button_to("zs16", 19, 2)}},
                      {2, {stop_here(), target("hitstobj4")}},
                      {3, {to_after(4, 300)}},
                      {4, {to_after(5, 200)}},
                      {5, {to_after(6, 300)}},
                      {6, {to_after(7, 300)}},
                      {7, {to_after(8, 200)}},
                      {8, {to_after(9, 300)}},
                      {9, {stop_here(), target("hitstobj5"), shows_item_unless(10, 1, 4)}},
                      {10, {stop_here(), target("hitstobj6")}},
                      {11, {to_after(12, 200)}},
                      {12, {to_after(13, 200)}},
                      {13, {stop_here(), button_to("zs17", 20, 14)}},
                      {14, {stop_here(), button_to("zs171", 0, 15)}}}},
    // panel 4's lid
    {"Symbol2_497", join({{{1, {stop_here()}}}, run(2, 4, 200),
                          {{5, {stop_here(), target("hitstobj8")}}},
                          run(6, 7, 200), run(8, 10, 400),
                          {{11, {pickup("thing17"), shows_item_unless(19, 6, 8)}}}})},
    // one-frame clips whose only script arms what they hold
    {"aree6_495", {{1, {stop_here(), target("hitstobj7")}}}},  // panel 4
    {"weq5t_492", {{1, {pickup("thing16")}}}},                 // panel 3
    {"a4ry_46", {{1, {piece("thing23")}}}},                    // pot 2 of the sorting puzzle
    {"wrey_546", {{1, {piece("thing23")}}}},                   // the pot of "zoom35"
};

// --- display twins and wide views: the same frames as the live clip, the same
// pick-ups and pieces hidden by the same flags; they arm nothing. ---------------------

struct Hidden {
    int frame;
    const char* child;
    engine::LevelFlag<level1> flag;
};

struct TwinRow {
    const char* class_name;
    std::vector<Hidden> hidden;
};

const std::vector<TwinRow> twins = {
    {"bhj_376", {{2, "thing3", {&level1::th, 3}}}},         // cup1
    {"awrfey_509", {{2, "thing2", {&level1::th, 2}}}},      // cup4
    {"bnbvncopy_428", {{9, "thing19", {&level1::g, 19}}}},  // the cake
    // wide views of the objects that have no twin of their own
    {"level1.view.cu", {{2, "thing4", {&level1::th, 4}}, {2, "thing5", {&level1::th, 5}},
                        {2, "thing6", {&level1::th, 6}}, {2, "thing7", {&level1::th, 7}}}},
    {"level1.view.lockbox", {{4, "thing9", {&level1::th, 9}}}},
    {"level1.view.pumpkin", {{2, "thing18", {&level1::g, 18}}}},
    {"level1.view.box", {{7, "thing12", {&level1::th, 12}}}},
    {"level1.view.can4", {{4, "thing19", {&level1::th, 19}}}},
    {"level1.view.fruits", {{6, "thing13", {&level1::th, 13}}}},
    {"level1.view.drumps", {{8, "thing20", {&level1::g, 20}}}},
    {"level1.view.flower", {{13, "thing24", {&level1::g, 24}}}},  // its bunch of flowers leaves with frame 1
};

// Hides `h.child` when its flag is set.
SceneStep hidden_when_set(const Hidden& h) {
    return [&h](SceneClip& c) {
        if (h.flag.of(engine::level_of<level1>(c))) c.child(h.child).visible = false;
    };
}

// Frame 1 (which stops) and every frame of a hidden child, in order of
// first mention.
SceneRow twin(const TwinRow& r) {
    std::vector<int> frames{1};
    for (const Hidden& h : r.hidden)
        if (std::find(frames.begin(), frames.end(), h.frame) == frames.end()) frames.push_back(h.frame);
    SceneRow row{r.class_name, {}};
    for (int frame : frames) {
        std::vector<SceneStep> steps;
        if (frame == 1) steps.push_back(stop_here());
        for (const Hidden& h : r.hidden)
            if (h.frame == frame) steps.push_back(hidden_when_set(h));
        row.frames.push_back({frame, std::move(steps)});
    }
    return row;
}

// --- the pump switches: frame 2 sets the switch's flag. ----------------------------------

struct SwitchRow {
    const char* class_name;
    int sets_open;
};

const std::vector<SwitchRow> switches = {
    {"bnbnmnmbmcopy_505", 31}, {"nmbnmcopy_506", 32}, {"nmbmbmcopy_507", 33},
};

SceneRow pump_switch(const SwitchRow& r) { return {r.class_name, {{1, {stop_here()}}, {2, {sets_open(r.sets_open)}}}}; }

// Every pattern's rows, in the order of the tables above.
const std::vector<SceneRow>& pattern_rows() {
    static const std::vector<SceneRow> rows = [] {
        std::vector<SceneRow> out;
        for (const ContainerRow& r : containers) out.push_back(container(r));
        for (const ButtonStepsRow& r : button_steps) out.push_back(button_steps_row(r));
        for (const DomeRow& r : domes) out.push_back(dome(r));
        for (const CanRow& r : cans) out.push_back(can(r));
        out.insert(out.end(), scripted.begin(), scripted.end());
        for (const TwinRow& r : twins) out.push_back(twin(r));
        for (const SwitchRow& r : switches) out.push_back(pump_switch(r));
        return out;
    }();
    return rows;
}

}  // namespace

void register_scene_clips(rt::ClassRegistry& classes) { engine::register_scene_rows(classes, pattern_rows()); }

}  // namespace level1
