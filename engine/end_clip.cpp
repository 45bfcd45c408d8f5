/*
 * Ties a clip's end frame to the current level's end sequence, and registers such clips under the
 * class name that the settings give.
 */
#include "engine/end_clip.h"

#include "engine/level.h"
#include "engine/settings.h"

namespace engine {

void EndClip::constructed() {
    add_frame_script(1, [this] { stop(); });
    add_frame_script(end_frame_, [this] {
        stop();
        if (Level* level = current_level()) level->level_end_sequence(*this);
    });
}

void register_end_clip(rt::ClassRegistry& classes, const EndPlace& end) {
    if (end.clip_class.empty()) return;  // the level runs the sequence on its own frame
    // Copied so the factory keeps no reference to `end`.
    const int frame = end.frame;
    classes.add(end.clip_class, [frame] { return std::make_shared<EndClip>(frame); });
}

}  // namespace engine
