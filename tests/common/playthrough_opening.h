#pragma once

// The opening lines of a level's play-through script, for tests and
// benchmarks that need a real screen of the game reached the way a player
// reaches it (title, level select, the level's hub).

#include <fstream>
#include <stdexcept>
#include <string>

namespace level_test {

// tests/scripts/level<number>/playthrough.script under the source folder.
inline std::string playthrough_path(const std::string& source_dir, int number) {
    return source_dir + "/tests/scripts/level" + std::to_string(number) + "/playthrough.script";
}

// The script's lines up to and including the first line that is `last`.
inline std::string script_until(const std::string& path, const std::string& last) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::string script, line;
    while (std::getline(in, line)) {
        script += line + '\n';
        if (line == last) return script;
    }
    throw std::runtime_error(path + " has no line '" + last + "'");
}

}  // namespace level_test
