#pragma once

// Level 3's clip classes are editor clips whose frame scripts are made of a
// few kinds of step: stop, set or clear a flag of the level, arm a pick-up
// or a drum, hide a child once its flag is set, arm a hotspot, a timed step,
// show or hide Back. A ScriptedRow (an engine::SceneRow) lists a class's
// frame scripts as such steps; the engine's SceneClip serves every row. Each
// pattern (holders, display twins, candles, stage clips, ...) is a table
// from which its rows are built. Every step but stop_here does nothing
// outside level 3.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/flags.h"
#include "engine/scene_clip.h"
#include "levels/level3/level3.h"
#include "runtime/class_registry.h"
#include "runtime/clip.h"

namespace level3 {

// Where a hotspot press or a timed step takes the clip or the level.
struct Action {
    enum Kind { next_frame, to_frame, to_scene, custom } kind = next_frame;
    int frame = 0;
    std::string label;
    std::function<void(rt::Clip& clip, level3& level)> fn;
};

Action next_frame();
Action to_frame(int frame);
Action to_scene(std::string label);
Action run(std::function<void(rt::Clip& clip, level3& level)> fn);

using Step = engine::SceneStep;
using FrameScript = engine::SceneFrame;
using ScriptedRow = engine::SceneRow;

Step stop_here();
Step sets(engine::LevelFlag<level3> flag);
Step clears(engine::LevelFlag<level3> flag);
Step pickup(std::string child);  // addfun; hidden when its temp flag is set
Step drum(std::string child);    // drumfn; hidden when its bt flag is set
Step hide_if(std::string child, engine::LevelFlag<level3> flag);
Step hotspot(std::string child, std::string handler, Action action, bool hides_itself = false);
// A timed step whose clip has left the screen does nothing, unless it names
// a flag in `if_gone`: then the level still gets the flag the rest of the
// run would have set.
Step after(double ms, Action action, std::optional<engine::LevelFlag<level3>> if_gone = std::nullopt);
Step back_shown(bool shown);
Step custom(std::function<void(rt::Clip& clip, level3& level)> fn);

// Registers a scene clip under each row's class name. The rows must
// outlive the registry (static tables).
void register_rows(rt::ClassRegistry& classes, const std::vector<ScriptedRow>& rows);

// Shorthands for the level's flag families.
inline engine::LevelFlag<level3> a_flag(int n) { return {&level3::a, n}; }
inline engine::LevelFlag<level3> d_flag(int n) { return {&level3::d, n}; }
inline engine::LevelFlag<level3> temp_flag(int n) { return {&level3::th, n}; }
inline engine::LevelFlag<level3> bt_flag(int n) { return {&level3::g, n}; }

}  // namespace level3
