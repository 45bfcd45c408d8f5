// Look rules: scene entry scripts re-apply what the flags say a clip shows.
#include "engine/level.h"

namespace engine {

namespace {
void to_frame_or_hidden(rt::Clip& clip, int frame) {
    if (frame == hidden) clip.visible = false;
    else clip.goto_and_stop(frame);
}
}  // namespace

void Level::look(const std::string& path, const std::vector<LookRow>& rows) {
    if (settings_.look_moves == LookMoves::through_each_that_holds) {
        rt::Clip& clip = descendant(path);
        for (const LookRow& r : rows)
            if (r.holds) to_frame_or_hidden(clip, r.frame);
        return;
    }
    const LookRow* last = nullptr;
    for (const LookRow& r : rows)
        if (r.holds) last = &r;
    if (last) to_frame_or_hidden(descendant(path), last->frame);
}

void Level::hide_when(const std::string& path, bool holds) {
    if (holds) descendant(path).visible = false;
}

}  // namespace engine
