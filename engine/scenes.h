#pragma once

// How a level writes its scenes: one SceneEntry per scripted frame of its
// timeline, saying what the entry arms and which looks it re-applies, and
// the keyed tables the entries name (zoom buttons, links, looks). An entry
// keeps a lambda (`extra`) only for what these rows do not say.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/flags.h"

namespace engine {

// A clip of the level (dotted path from it) sent to a frame, when the scene
// shows it: elsewhere its look rule gives it that frame at the next entry.
// Empty path: none.
struct ClipFrame {
    std::string path{};
    int frame = 0;
};

// What a look rule does to its clip instead of sending it to a frame.
inline constexpr int hidden = 0;   // hides it
inline constexpr int shown = -1;   // shows it again
inline constexpr int opaque = -2;  // gives it full alpha

// A look rule that always holds (LookRule{always, hidden}).
struct Always {};
inline constexpr Always always{};

// One rule of a look: when every flag of `when` is set (no flag: always),
// the clip goes to `frame` (or hidden, shown, opaque).
struct LookRule {
    LookRule(Flag flag, int to) : when(flag), frame(to) {}
    LookRule(std::vector<Flag> all_of, int to) : when(std::move(all_of)), frame(to) {}
    LookRule(Always, int to) : frame(to) {}

    bool holds() const { return when.all_set(); }

    FlagList when;
    int frame;
};

// The flags first..last of a family, for a rule that needs them all.
std::vector<Flag> flags(Flags& family, int first, int last);

// What the flags say a scene object shows. Its rules run in order; when
// several hold, the settings' LookMoves say whether the clip goes straight
// to the last one's frame or through each. Several rows may share a key: an
// entry that names the key applies them all, in the table's order.
struct Look {
    std::string key;
    std::string path;                 // dotted, from the level
    std::vector<LookRule> rules;
    // The clip stands on some frames of its parent only: where it is absent
    // the look does nothing.
    bool where_present = false;

    // Whether a scene entry that applies the look needs its clip there. The
    // engine's look-up and the start-up content check both ask this, so that
    // the check calls a fault exactly the absence the engine would fail on.
    bool needs_clip_where_applied() const { return !where_present; }
};

// A zoom button: a child of the level whose click (handler zsssfunN) leads
// to `target`; its scene's entry hides it once `hidden_by` is set.
struct ZoomButton {
    std::string button;
    int number = 0;
    std::string target;
    Flag hidden_by{};
};

// A hotspot of the level that on pointer-down hides itself when it says
// so, sends a clip to a frame, and then the level to a scene (each may be
// empty).
struct Link {
    std::string key;
    std::string hotspot;              // dotted, from the level
    bool hides_itself = false;
    ClipFrame shows{};
    std::string scene{};
    std::string handler{};            // listener name; empty: the key
};

// Targets armed for one of the level's named use handlers.
struct UseTargets {
    std::string handler;
    std::vector<std::string> targets; // dotted paths
};

// One scripted frame. After the engine's part of every entry (currentbg,
// the push of the parent, the hub's wiring and start routine) the entry
// arms, in this order, its zoom buttons (keys of the zoom table), pick-ups,
// pieces, targets (hitobject), use targets and links (keys of the link
// table); then runs `extra`, and last applies its looks (keys of the look
// table) in the look table's order, all read from the flags as they stand
// before the first look moves a clip. Paths are dotted, from the level; a
// pick-up or piece already taken is hidden at once.
struct SceneEntry {
    int frame = 1;
    std::string label;
    std::string parent;               // pushed on backarray at entry; empty on the hub
    std::vector<std::string> zoom{};
    std::vector<std::string> pickups{};
    std::vector<std::string> pieces{};
    std::vector<std::string> targets{};
    std::vector<UseTargets> uses{};
    std::vector<std::string> links{};
    std::vector<std::string> looks{};
    std::function<void()> extra{};
};

// prefix + n + suffix for n from first to last: numbered("thing", 1, 3).
std::vector<std::string> numbered(const std::string& prefix, int first, int last, const std::string& suffix = "");

}  // namespace engine
