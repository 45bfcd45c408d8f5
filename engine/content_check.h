#pragma once

// The start-up check of a level's content: every clip path and scene label
// that the level's tables name (scene entries, looks, zoom buttons, links,
// hub links, use rules, keyed use rules, guarded rules, panels, the
// engine's own children and the items the rules name) is held against the
// level's symbol in the asset library, so that a missing child or a
// misspelt path stops the game when it starts instead of showing late, or
// never, in play.
//
// A path is found when each of its steps is placed in the symbol of the
// step before (the first in the level's symbol) on some frame; a path that
// a scene entry names must have its first step placed on that entry's frame,
// but for a look that applies only where its clip is present
// (Look::where_present), which the engine passes over where it is absent.

#include <string>
#include <vector>

#include "runtime/asset_library.h"
#include "runtime/class_registry.h"

namespace engine {

class Level;

// Content that the code does not find; the message lists every fault, one a
// line, each naming the level, the row and the path.
struct ContentError : rt::AssetError {
    using rt::AssetError::AssetError;
};

// Every fault of `level`'s tables against the symbol `level_class`, one
// line each: "level2: scene zoom3 look 'box' at 'box': no clip 'box' on
// frame 4 (zoom3) of symbol level2". Empty when the content holds.
std::vector<std::string> content_faults(const Level& level, const std::string& level_class,
                                        const rt::AssetLibrary& library);

// Builds each class once, not on the stage, and checks its content; throws
// ContentError listing the faults of all of them. A class that builds no
// engine::Level (a stand-in), or whose symbol the library lacks, is passed
// over: it has no tables to check, or no timeline to show them on.
void check_content(const rt::ClassRegistry& classes, const rt::AssetLibrary& library,
                   const std::vector<std::string>& level_classes);

}  // namespace engine
