// The level's part of a scene entry, from its SceneEntry row.
#include <stdexcept>

#include "engine/level.h"

namespace engine {

// Both ends are included, and a first above last gives an empty list.
std::vector<std::string> numbered(const std::string& prefix, int first, int last, const std::string& suffix) {
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n) out.push_back(prefix + std::to_string(n) + suffix);
    return out;
}

namespace {
// The clip that holds the last step of a dotted path, and that step.
std::pair<rt::Clip*, std::string> owner_and_name(rt::Clip& level, const std::string& path) {
    // Splits at the last dot: "a.b.thing3" gives the clip at "a.b" and the name "thing3". A path
    // without a dot belongs to the level itself.
    const auto dot = path.rfind('.');
    if (dot == std::string::npos) return {&level, path};
    return {&level.descendant(path.substr(0, dot)), path.substr(dot + 1)};
}
}  // namespace

void Level::arm_scene(const SceneEntry& scene) {
    for (const std::string& button : scene.zoom) arm_zoom(button);
    for (const std::string& path : scene.pickups) {
        auto [owner, name] = owner_and_name(*this, path);
        arm_pickup_in(*owner, name);
    }
    for (const std::string& path : scene.pieces) {
        auto [owner, name] = owner_and_name(*this, path);
        arm_piece_in(*owner, name);
    }
    for (const std::string& path : scene.targets) arm_target(descendant(path));
    for (const UseTargets& use : scene.uses)
        for (const std::string& path : use.targets) arm_use_handler(descendant(path), use.handler);
    for (const std::string& key : scene.links) arm_link(key);
    // Runs before the looks because they read the flags when applied: a flag set here already
    // counts in this entry.
    if (scene.extra) scene.extra();
    apply_looks(scene.looks);
}

void Level::arm_link(const std::string& key) {
    for (const Link& link : links) {
        // The first row with the key wins; later rows with the same key are never armed.
        if (link.key != key) continue;
        // The listener keeps this pointer into the links table, so the table must not be resized
        // or reordered afterwards.
        const Link* l = &link;
        on_press(descendant(link.hotspot), link.handler.empty() ? link.key : link.handler, [this, l](rt::Event&) {
            if (l->hides_itself) descendant(l->hotspot).visible = false;
            show(l->shows);
            if (!l->scene.empty()) goto_scene(l->scene);
        });
        return;
    }
    // An unknown key fails at scene entry, not at a press, and the entry's extra step and looks
    // then do not run.
    throw std::logic_error("no link '" + key + "' in " + class_name() + "'s table");
}

}  // namespace engine
