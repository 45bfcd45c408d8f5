// Look rules: scene entries re-apply what the flags say a clip shows.
#include <algorithm>

#include "engine/level.h"

namespace engine {

bool LookRule::holds() const {
    return std::all_of(when.begin(), when.end(), [](const Flag& f) { return *f; });
}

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
}  // namespace

void Level::apply(const Look& look) {
    // The clip is looked up only once a rule holds: until then the look
    // leaves it alone, as it does a clip absent where the look allows it.
    rt::Clip* clip = nullptr;
    auto to = [&](int frame) {
        if (!clip) clip = look.where_present ? find_descendant(look.path) : &descendant(look.path);
        if (clip) take(*clip, frame);
    };
    if (settings_.look_moves == LookMoves::through_each_that_holds) {
        for (const LookRule& r : look.rules)
            if (r.holds()) to(r.frame);
        return;
    }
    const LookRule* last = nullptr;
    for (const LookRule& r : look.rules)
        if (r.holds()) last = &r;
    if (last) to(last->frame);
}

void Level::apply_looks(const std::vector<std::string>& keys) {
    for (const Look& look : looks)
        if (std::find(keys.begin(), keys.end(), look.key) != keys.end()) apply(look);
}

void Level::look(const std::string& path, const std::vector<LookRow>& rows) {
    Look l{"", path, {}};
    Flags f;
    f[1] = true;
    for (const LookRow& r : rows) l.rules.push_back({{&f, r.holds ? 1 : 2}, r.frame});
    apply(l);
}

void Level::hide_when(const std::string& path, bool holds) {
    if (holds) descendant(path).visible = false;
}

}  // namespace engine
