#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "app/game.h"

namespace app {

// Plays a script of commands (tap, wait, expect, dump, ...) against a game.
// Returns 0 when every line held, 1 at the first that did not, after
// writing "line N: ..." to `err`.
int run_script(Game& game, std::istream& script, std::ostream& out, std::ostream& err);
int run_script_text(Game& game, const std::string& script, std::ostream& out, std::ostream& err);

// Plays a script one line at a time, for a caller that acts between lines
// (a test that branches off a play-through). Lines are read as run_script
// reads them: comments and blank lines do nothing.
class ScriptLines {
public:
    ScriptLines(Game& game, std::ostream& out);
    ~ScriptLines();
    ScriptLines(const ScriptLines&) = delete;
    ScriptLines& operator=(const ScriptLines&) = delete;
    // Plays one line; throws std::runtime_error with the player's message
    // when it does not hold.
    void run(const std::string& line);
    // The command of a line without its comment, trimmed; empty for none.
    static std::string code_of(const std::string& line);

private:
    struct Player;
    std::unique_ptr<Player> player_;
};

// Finds a clip by PATH: dot-separated steps, each an instance name or
// @Class, searched among the descendants of the previous step; the first
// step from the stage, or the fixed roots `shell` and `level`. Throws
// std::runtime_error naming the step that matched none or several.
rt::Clip& resolve_path(Game& game, const std::string& path);

// The PATH a script names a clip by: instance names, or @Class for an
// unnamed clip, from the stage down.
std::string path_of(const rt::Clip& clip);

}  // namespace app
