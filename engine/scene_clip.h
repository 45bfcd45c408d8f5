#pragma once

// Scene clips built from a table. Most editor clips of a level are one
// pattern: on each of a few frames a short script of steps runs (stop, arm a
// pick-up, piece or target in a child, a button that acts and moves on, a
// timed step, show or hide the blocker or Back, end the level). A SceneRow
// lists one class's frame scripts as such steps; one SceneClip class serves
// every row. A level keeps its tables and writes the steps that are its own
// as SceneSteps too (they reach the level's own flags through
// engine::level_of<L>, level.h).

#include <functional>
#include <string>
#include <vector>

#include "runtime/class_registry.h"
#include "runtime/clip.h"

namespace engine {

class Level;
class SceneClip;

// One step of a frame script.
using SceneStep = std::function<void(SceneClip& clip)>;

struct SceneFrame {
    int frame = 1;
    std::vector<SceneStep> steps;
};

struct SceneRow {
    std::string class_name;
    // Added in order: a later script for the same frame replaces an earlier one.
    std::vector<SceneFrame> frames;
    // True: every scripted frame stops the clip before its steps run; false:
    // the clip stops only where a frame's steps say so (stop_here).
    bool stops_on_each_frame = false;
};

class SceneClip : public rt::Clip {
public:
    explicit SceneClip(const SceneRow& row) : row_(row) {}
    void constructed() override;
    // The level this clip stands in (engine::level_of, level.h).
    Level& level() const;

private:
    const SceneRow& row_;
};

// Registers a SceneClip under the row's class name (each row's). The rows
// must outlive the registry (static tables).
void register_scene_row(rt::ClassRegistry& classes, const SceneRow& row);
void register_scene_rows(rt::ClassRegistry& classes, const std::vector<SceneRow>& rows);

namespace scene {

SceneStep stop_here();
// Arms the child for the level's item use (hitobject).
SceneStep target(std::string child);
// Arms the child for the level's pick-up (addstoragefunction); hidden at once
// when its item is taken (Level::arm_pickup_in).
SceneStep pickup(std::string child);
// Arms the children as pieces (addfun1); each hidden once its piece is taken.
SceneStep pieces(std::vector<std::string> children);
SceneStep blocker(bool shown);
SceneStep back_shown(bool shown);
SceneStep level_end();
// Moves the clip to `frame` / the level to the scene `label`.
SceneStep to_frame(int frame);
SceneStep to_scene(std::string label);
// The steps in order.
SceneStep all(std::vector<SceneStep> steps);
// A timed step: `then` after `ms`, unless the clip has left the tree.
SceneStep after(double ms, SceneStep then);
SceneStep to_after(int frame, double ms);
// A child shown as a button whose click (listener named after the child)
// runs `on_click`.
SceneStep button(std::string child, SceneStep on_click);

}  // namespace scene

}  // namespace engine
