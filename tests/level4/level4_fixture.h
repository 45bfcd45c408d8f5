#pragma once

// Level 4 played in the real game: the shell, the room engine and level 4's
// classes, driven through the script player (taps go through hit testing,
// time is virtual).

#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include <initializer_list>

#include <gtest/gtest.h>

#include "app/game.h"
#include "app/script_player.h"
#include "engine/level.h"
#include "levels/level4/level4.h"
#include "levels/level4/register.h"
#include "shell/mainclass.h"
#include "tests/common/level_fixture.h"

namespace level4_test {

// From the title to level 4's hub, with the start routine run.
inline constexpr const char* to_level4 = R"(
wait 5000
expect screen playPage
tap play_btn
expect screen levelpage
tap nextlevel
wait 1100
tap nextlevel
wait 1100
tap nextlevel
wait 1100
tap nextlevel
wait 1100
tap levl4
wait 100
expect screen addlevel
expect scene bg1
)";

class Level4Test : public ::testing::Test {
protected:
    void SetUp() override {
        app::GameOptions options;
        options.extra_classes = level4::register_classes;
        game = std::make_unique<app::Game>(options);
        play(to_level4);
    }

    // Plays script lines; a line that does not hold fails the test with the
    // player's message.
    void play(const std::string& script) {
        std::ostringstream out, err;
        const int status = app::run_script_text(*game, script, out, err);
        ASSERT_EQ(status, 0) << err.str() << "\nscript:\n" << script;
        log += out.str();
    }

    level4::level4& level() {
        auto* l = dynamic_cast<level4::level4*>(game->current_level());
        if (!l) throw std::logic_error("level 4 is not the current level");
        return *l;
    }
    rt::Clip& at(const std::string& path) { return app::resolve_path(*game, path); }

    // Setup shortcuts for what a test does not examine: a scene entered
    // straight by its label, items put in the bar as a pick-up would.
    void enter(const std::string& label) { level().goto_scene(label); }
    void hold(std::initializer_list<int> items) {
        for (int n : items) level().add_item(n);
    }

    // The items in the bar, slot by slot.
    std::vector<int> bar() {
        std::vector<int> out;
        for (int s = 1; s <= 30 && level().slots[s].free; ++s) out.push_back(level().slots[s].objectId);
        return out;
    }
    rt::Clip& item(int n) { return level().item(n); }
    int interstitials() { return level_test::interstitials(*game); }

    std::unique_ptr<app::Game> game;
    std::string log;  // what the recording services printed
};

}  // namespace level4_test
