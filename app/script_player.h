#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "app/game.h"

namespace app {

// Plays a script of commands (tap, wait, expect, dump, ...) against a game.
// Returns 0 when every line held, 1 at the first that did not, after
// writing "line N: ..." to `err`.
int run_script(Game& game, std::istream& script, std::ostream& out, std::ostream& err);
int run_script_text(Game& game, const std::string& script, std::ostream& out, std::ostream& err);

// Finds a clip by PATH: dot-separated steps, each an instance name or
// @Class, searched among the descendants of the previous step; the first
// step from the stage, or the fixed roots `shell` and `level`. Throws
// std::runtime_error naming the step that matched none or several.
rt::Clip& resolve_path(Game& game, const std::string& path);

}  // namespace app
