// The play-through script, played on the game with level 4's classes added
// (the escape binary plays the same file once level 4 is registered in the game).
#include <cmath>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/game.h"
#include "app/script_player.h"
#include "levels/level4/register.h"
#include "shell/mainclass.h"

namespace level4_test {
namespace {

TEST(Level4Playthrough, TitleToEscapePageWithTheScoreOfLevel4sClock) {
    std::ifstream in(ESCAPE_SOURCE_DIR "/tests/scripts/level4/playthrough.script");
    ASSERT_TRUE(in) << "no play-through script";
    app::GameOptions options;
    options.extra_classes = level4::register_classes;
    app::Game game(options);
    std::ostringstream out, err;
    ASSERT_EQ(app::run_script(game, in, out, err), 0) << err.str();

    auto& shell = dynamic_cast<shell::Mainclass&>(game.root());
    const int seconds = shell.timeCount(4);
    ASSERT_GT(seconds, 0);
    const int expected = static_cast<int>(std::trunc(50000.0 / seconds * 100));
    EXPECT_EQ(shell.child("levelscore_txt").text(), std::to_string(expected));
    EXPECT_FALSE(shell.level_clock_running(4));
}

}  // namespace
}  // namespace level4_test
