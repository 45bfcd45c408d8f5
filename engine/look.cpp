// Look rules: scene entries re-apply what the flags say a clip shows.
#include <algorithm>

#include "engine/level.h"

namespace engine {

std::vector<Flag> flags(Flags& family, int first, int last) {
    std::vector<Flag> out;
    for (int n = first; n <= last; ++n) out.push_back({&family, n});
    return out;
}

namespace {
void take(rt::Clip& clip, int frame) {
    switch (frame) {
        case hidden: clip.visible = false; break;
        case shown: clip.visible = true; break;
        case opaque: clip.alpha = 1; break;
        default: clip.goto_and_stop(frame);
    }
}

// The frames a look's clip takes, as the flags stand now: the last rule's
// that holds, or each one's in turn.
std::vector<int> frames_to_take(const Look& look, LookMoves moves) {
    std::vector<int> out;
    for (const LookRule& r : look.rules)
        if (r.holds()) out.push_back(r.frame);
    if (moves == LookMoves::to_last_that_holds && out.size() > 1) out.erase(out.begin(), out.end() - 1);
    return out;
}

void take_all(rt::Clip& level, const Look& look, const std::vector<int>& frames) {
    // The clip is looked up only once a rule holds: until then the look
    // leaves it alone, as it does a clip absent where the look allows it.
    if (frames.empty()) return;
    rt::Clip* clip = look.needs_clip_where_applied() ? &level.descendant(look.path) : level.find_descendant(look.path);
    if (!clip) return;
    for (int frame : frames) take(*clip, frame);
}
}  // namespace

void Level::apply(const Look& look) { take_all(*this, look, frames_to_take(look, settings_.look_moves)); }

// The flags are read for every look before the first clip moves: a frame
// script run on the way (a flower coming into bloom closes the later ones)
// does not change what this entry's looks show.
void Level::apply_looks(const std::vector<std::string>& keys) {
    std::vector<std::pair<const Look*, std::vector<int>>> moves;
    for (const Look& look : looks)
        if (std::find(keys.begin(), keys.end(), look.key) != keys.end())
            moves.emplace_back(&look, frames_to_take(look, settings_.look_moves));
    for (const auto& [look, frames] : moves) take_all(*this, *look, frames);
}

}  // namespace engine
