#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/class_registry.h"
#include "runtime/clip.h"

namespace level2 {

class level2;
class SceneClip;

// One step of a frame's script: arm a child, step on after a delay, show the
// blocker, record a clue...
using FrameStep = std::function<void(SceneClip&)>;

// A scene clip class: the steps each of its frames runs when it is shown.
// Frames without steps only rest there. One row can serve several class
// names: the variants of one picture that differ in nothing the code does.
struct ClipRow {
    std::vector<std::string> classes;
    std::map<int, std::vector<FrameStep>> frames;
};

// Every level 2 scene clip: it rests on the frame it is sent to and runs
// that frame's steps from its row. It keeps no state of its own; the level's
// flags decide what it shows.
class SceneClip : public rt::Clip {
public:
    explicit SceneClip(const ClipRow& row) : row_(row) {}
    void constructed() override;
    // The level this clip stands in (its nearest level ancestor).
    level2& level() const;

private:
    const ClipRow& row_;
};

// The rows in the order of the level's scene-clip tables.
const std::vector<ClipRow>& clip_table();

void register_scene_clips(rt::ClassRegistry& classes);

}  // namespace level2
