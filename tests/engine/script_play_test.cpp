// The fixture rooms played by script with the game's own shell: each room is
// registered under the class name of the level whose settings it uses, its
// timeline stands under that name beside the shell's main timeline, and the
// script goes from the title to the escape page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "app/script_player.h"
#include "tests/common/param_name.h"
#include "tests/engine/fixture_levels.h"

namespace {

namespace fs = std::filesystem;

struct Room {
    const char* script;
    const char* fixture;
    const char* as_level;
};

void PrintTo(const Room& room, std::ostream* os) { *os << room.fixture << " as " << room.as_level; }

// The shell's assets and the fixture rooms, the room renamed to the level.
fs::path asset_folder(const Room& room) {
    fs::path dir = fs::temp_directory_path() / ("engine_script_" + std::string(room.as_level) + "_" +
                                                std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const char* f : {"shell.json", "stage.json"})
        fs::copy_file(fs::path(ESCAPE_SOURCE_DIR) / "assets" / f, dir / f, fs::copy_options::overwrite_existing);
    std::ifstream in(fs::path(ESCAPE_TEST_FIXTURES) / "engine" / "rooms.json");
    nlohmann::json rooms = nlohmann::json::parse(in);
    auto& symbols = rooms["symbols"];
    symbols[room.as_level] = symbols[room.fixture];
    symbols.erase(room.fixture);
    std::ofstream(dir / "rooms.json") << rooms.dump();
    return dir;
}

class ScriptPlay : public testing::TestWithParam<Room> {};

TEST_P(ScriptPlay, FromTheTitleToTheEscapePage) {
    const Room room = GetParam();
    fs::path dir = asset_folder(room);
    app::GameOptions options;
    options.assets = dir;
    options.extra_classes = [room](rt::ClassRegistry& classes) {
        fixture::register_fixture_classes(classes);
        classes.add(room.as_level, [&classes, room] { return classes.make(room.fixture); });
    };
    int rc = 0;
    std::ostringstream out, err;
    {
        app::Game game(options);
        std::ifstream script(fs::path(ESCAPE_TEST_FIXTURES) / "engine" / "scripts" / room.script);
        ASSERT_TRUE(script) << room.script;
        rc = app::run_script(game, script, out, err);
    }
    fs::remove_all(dir);
    EXPECT_EQ(rc, 0) << err.str();
}

INSTANTIATE_TEST_SUITE_P(Rooms, ScriptPlay,
                         testing::Values(Room{"page_watch_room.script", "fixwatch", "level1"},
                                         Room{"sixth_slot_room.script", "fixsixth", "level4"},
                                         Room{"level3_names_room.script", "fixlev3", "level3"}),
                         test_support::printed_name);

}  // namespace
