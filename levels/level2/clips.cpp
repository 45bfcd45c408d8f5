// Level 2's scene clips as one table: each class's frames and what the
// script of each frame does.
#include "levels/level2/clips.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene_clip.h"
#include "levels/level2/level2.h"
#include "runtime/runtime.h"

namespace level2 {

namespace {

using engine::SceneClip;
using engine::SceneRow;
using engine::SceneStep;
using Frames = std::map<int, std::vector<SceneStep>>;
using namespace engine::scene;

// --- the level's own steps ---------------------------------------------------

// A pick-up whose clip shows the emptied picture on `emptied` once it is taken.
SceneStep pickup_or_empty(std::string name, int emptied) {
    return [name, emptied, arm = pickup(name)](SceneClip& c) {
        arm(c);
        if (c.level().pickup_taken(name)) c.goto_and_stop(emptied);
    };
}

// A button of the clip: on click it sets its flag (if any) and sends the
// clip to `to`.
SceneStep button(std::string name, int to, engine::LevelFlag<level2> flag = {}) {
    if (!flag.family) return engine::scene::button(std::move(name), to_frame(to));
    SceneStep sets = [flag](SceneClip& c) { flag.of(engine::level_of<level2>(c)) = true; };
    return engine::scene::button(std::move(name), all({sets, to_frame(to)}));
}

SceneStep open_button(std::string name, int number, int to) {
    return button(std::move(name), to, {&level2::open, number});
}

// A button of the clip that sends the level to a scene on click.
SceneStep link(std::string name, std::string scene) { return engine::scene::button(std::move(name), to_scene(std::move(scene))); }

// After `ms`, the level goes to `scene`, whether or not the clip is still shown.
SceneStep level_to_after(double ms, std::string scene) {
    return [ms, scene](SceneClip& c) {
        std::weak_ptr<rt::Clip> level = engine::level_of<level2>(c).weak_from_this();
        rt::current().scheduler().set_timeout(ms, [level, scene] {
            if (auto l = level.lock()) static_cast<level2&>(*l).goto_scene(scene);
        });
    };
}

SceneStep show_item10() {
    return [](SceneClip& c) { engine::level_of<level2>(c).show_item10_again(); };
}

// A clue's clip showing the clue: records it on its first showing and shows
// its place in the order in the text field.
SceneStep clue(int number, std::string text_field) {
    return [number, text_field](SceneClip& c) {
        c.child(text_field).set_text(std::to_string(engine::level_of<level2>(c).record_clue(number)));
    };
}

// The letter's picture in the bar, showing clue 1's place in the order.
SceneStep order_of_clue(int number, std::string text_field) {
    return [number, text_field](SceneClip& c) {
        c.child(text_field).set_text(std::to_string(engine::level_of<level2>(c).order_of(number)));
    };
}

// The clue board's digits n1..n3 show the clue values in finding order.
SceneStep clue_digits() {
    return [](SceneClip& c) {
        const std::vector<int>& code = engine::level_of<level2>(c).clarray;
        for (std::size_t i = 0; i < code.size() && i < 3; ++i)
            c.child("n" + std::to_string(i + 1)).goto_and_stop(code[i]);
    };
}

// After `ms`, the frame after `frame`.
SceneStep next_after(int frame, double ms) { return to_after(frame + 1, ms); }

// Frames from..to-1 each step on to the next after `ms`.
void timed_run(Frames& frames, int from, int to, double ms) {
    for (int f = from; f < to; ++f) frames[f].push_back(next_after(f, ms));
}

Frames with_run(Frames frames, int from, int to, double ms) {
    timed_run(frames, from, to, ms);
    return frames;
}

// One class; its frames in order, each resting there before its steps.
struct ClipRow {
    std::vector<std::string> classes;
    Frames frames;
};

// --- the table ---------------------------------------------------------------

std::vector<ClipRow> make_table() {
    std::vector<ClipRow> rows;

    // Animated objects with an item target: a use rule sends the object to
    // frame 2, the frames after it step on by themselves, the last one rests.
    auto snow_pile = [](bool armed) {
        Frames f = {{2, {blocker(true)}}, {7, {blocker(false), pickup("thing16")}}};
        if (armed) f[1] = {target("hitstobj2")};
        return with_run(f, 2, 7, 200);
    };
    rows.push_back({{"Symbol10_260"}, snow_pile(true)});
    rows.push_back({{"edwast_145"}, snow_pile(false)});  // its hotspot gets no listener

    auto bin = [](bool with_button) {
        Frames f = {{1, {target("hitstobj3")}}, {2, {blocker(true)}}, {8, {blocker(false), pickup("thing11")}}};
        if (with_button) f[8].push_back(link("zss181", "zoom26"));
        return with_run(f, 2, 8, 200);
    };
    rows.push_back({{"Symbol11_247"}, bin(true)});
    rows.push_back({{"Symbol11copy2_284"}, bin(false)});

    rows.push_back({{"Symbol1copy10_139"},  // the snowman
                    with_run({{1, {target("hitstobj1")}},
                              {2, {blocker(true)}},
                              {6, {blocker(false), pickup_or_empty("thing15", 7), show_item10()}}},
                             2, 6, 200)});
    rows.push_back({{"Symbol13_156"},  // the bed
                    with_run({{1, {target("hitstobj11")}},
                              {2, {blocker(true)}},
                              {4, {blocker(false)}},
                              {5, {blocker(false), link("zss18", "zoom25"), show_item10()}}},
                             2, 5, 200)});
    rows.push_back({{"BNBVNN_136"},  // the cuckoo clock
                    with_run({{1, {target("hitstobj4")}},
                              {2, {blocker(true)}},
                              {4, {blocker(false), level_to_after(200, "zoom12")}},
                              {5, {pickup("thing13")}}},
                             2, 4, 200)});
    rows.push_back({{"Symbol24_282"},  // the exit door; its last frame ends the level
                    with_run({{1, {target("hitstobj13")}}, {2, {blocker(true)}}, {4, {level_end()}}}, 2, 4, 200)});
    rows.push_back({{"_35wt34ed7_276"}, with_run({{1, {target("hitstobj10")}}}, 2, 4, 300)});  // the lamp
    rows.push_back({{"fssdyh_269"}, {{1, {target("hitstobj5")}}}});  // the tile-board socket

    // Objects stepped open by their own buttons.
    rows.push_back({{"Symbol1copy11_109"}, {{1, {button("zs12", 2)}}, {2, {pickup_or_empty("thing9", 3)}}}});
    rows.push_back({{"stegr_253"}, {{2, {pickup_or_empty("thing9", 3)}}}});  // zs12 gets no listener
    rows.push_back({{"Symbol3copy4_78"}, {{1, {open_button("zs1", 5, 2)}}, {2, {pickup("thing5")}}}});
    rows.push_back({{"Symbol1copy8_107"},  // the calendar
                    with_run(with_run({{1, {open_button("zs13", 13, 2)}}, {4, {open_button("zs14", 14, 5)}}}, 2, 4, 200),
                             5, 7, 200)});
    rows.push_back({{"Symbol9_142"},  // the fruit bowl
                    {{1, {open_button("zs3", 7, 2)}},
                     {2, {open_button("zs4", 8, 3)}},
                     {3, {open_button("zs5", 9, 4)}},
                     {4, {open_button("zs6", 10, 5)}},
                     {5, {open_button("zs7", 11, 6)}},
                     {6, {pickup("thing8")}}}});

    // The advent box, ten frames; only the first variant links to its close-up.
    auto advent_box = [](bool with_link) {
        Frames f = {{1, {open_button("zs15", 15, 2)}},
                    {2, {target("hitstobj6")}},
                    {3, {target("hitstobj7")}},
                    {4, {next_after(4, 300)}},
                    {5, {open_button("zs16", 16, 6)}},
                    {6, {target("hitstobj8")}},
                    {7, {target("hitstobj9")}},
                    {8, {next_after(8, 300)}},
                    {9, {open_button("zs151", 33, 10)}},
                    {10, {pickup("thing12")}}};
        if (with_link) f[10].push_back(link("zs161", "zoom27"));
        return f;
    };
    rows.push_back({{"Symbol12_148"}, advent_box(true)});
    rows.push_back({{"awr4edu_287"}, advent_box(false)});

    // Holders, sent to their frame by the level.
    rows.push_back({{"Symbol7_252"}, {{1, {pickup("thing3")}}}});     // the tin can
    rows.push_back({{"DFGDFG_113"}, {{5, {pickup("thing1")}}}});      // the glass jar
    rows.push_back({{"Symbol2copy5_208"}, {{2, {pickup("thing14")}}}});  // the cabinet door
    rows.push_back({{"Symbol5_92"}, {{2, {pickup("thing10")}}}});     // left compartment
    rows.push_back({{"Symbol6_83"}, {{2, {pickup("thing2")}}}});      // right compartment
    rows.push_back({{"Symbol4_81"}, {{2, {pickup("thing17"), clue_digits()}}}});  // the clue board

    // Clue clips and the panel content.
    rows.push_back({{"w5td4u_199"}, {{1, {open_button("zs2", 6, 2)}}, {2, {clue(1, "txt1")}}}});
    rows.push_back({{"afvdch_186"}, {{2, {clue(2, "txt2")}}}});
    rows.push_back({{"awtfedh_188"}, {{2, {clue(3, "txt3")}}}});
    rows.push_back({{"waetgcru_171"}, {{2, {order_of_clue(1, "txt4")}}}});
    rows.push_back({{"awrfexy_202"}, {{1, {pieces({"thing7", "thing8"})}}}});
    return rows;
}

// The table as engine rows, one per class name, frames in order.
const std::vector<SceneRow>& scene_rows() {
    static const std::vector<SceneRow> rows = [] {
        std::vector<SceneRow> out;
        for (const ClipRow& row : make_table())
            for (const std::string& name : row.classes) {
                SceneRow r{name, {}, true};
                for (const auto& [frame, steps] : row.frames) r.frames.push_back({frame, steps});
                out.push_back(std::move(r));
            }
        return out;
    }();
    return rows;
}

}  // namespace

void register_scene_clips(rt::ClassRegistry& classes) { engine::register_scene_rows(classes, scene_rows()); }

}  // namespace level2
