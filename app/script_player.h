#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/game.h"

namespace app {

// The most a script may hold and the longest line it may have: far above
// any real script (which has some ten kilobytes and lines of under a hundred
// characters), so that a wrong input, say an endless one, fails at once.
inline constexpr std::size_t max_script_bytes = 1 << 20;
inline constexpr std::size_t max_script_line_chars = 4096;

// The text of the script file at `path`: a regular file of at most
// max_script_bytes. Otherwise nothing, after writing "cannot read script
// PATH: why" to `err`.
std::optional<std::string> read_script_file(const std::string& path, std::ostream& err);

// Plays a script of commands (tap, wait, expect, dump, ...) against a game.
// Returns 0 when every line held, 1 at the first that did not, after
// writing "line N: ..." to `err`; a line longer than max_script_line_chars,
// or a script longer than max_script_bytes, is one that does not hold.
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
