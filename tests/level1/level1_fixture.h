#pragma once

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/game.h"
#include "app/script_player.h"
#include "levels/level1/level1.h"
#include "levels/level1/register.h"

namespace level1_test {

// The whole game with level 1, played through the script player: taps go
// through hit testing and time is virtual.
class Level1Test : public ::testing::Test {
protected:
    Level1Test() : game_(options()) {}

    static app::GameOptions options() {
        app::GameOptions o;
        o.extra_classes = level1::register_classes;
        return o;
    }

    // Plays script lines; a line that does not hold fails the test with the
    // player's message.
    void play(const std::string& script) {
        std::ostringstream out, err;
        int status = app::run_script_text(game_, script, out, err);
        ASSERT_EQ(status, 0) << err.str();
    }

    // Title, level select (the strip moved to level 1) and level 1's hub,
    // with its start routine run.
    void start_level() {
        play(R"(wait 5000
tap shell.play_btn
tap shell.nextlevel
wait 1100
tap shell.nextlevel
wait 1100
tap shell.nextlevel
wait 1100
tap shell.nextlevel
wait 1100
tap shell.nextlevel
wait 1100
tap shell.levl1
wait 100
expect scene bg1)");
    }

    level1::level1& level() { return dynamic_cast<level1::level1&>(*game_.current_level()); }
    rt::Clip& clip(const std::string& path) { return app::resolve_path(game_, path); }
    int interstitials() { return game_.services().log.count("adverts"); }

    app::Game game_;
};

}  // namespace level1_test
