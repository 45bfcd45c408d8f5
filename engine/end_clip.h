#pragma once

#include <string>

#include "engine/settings.h"
#include "runtime/class_registry.h"
#include "runtime/clip.h"

namespace engine {

// An end clip: frame 1 stops; the frame of the level's settings
// (EndPlace::frame) stops and runs the current level's level-end sequence.
// Levels whose end clip does more derive from it and add frame scripts.
class EndClip : public rt::Clip {
public:
    explicit EndClip(int end_frame) : end_frame_(end_frame) {}
    void constructed() override;
    int end_frame() const { return end_frame_; }

private:
    int end_frame_;
};

// Registers EndClip under the end clip class of a level's end place.
void register_end_clip(rt::ClassRegistry& classes, const EndPlace& end);

}  // namespace engine
