#pragma once

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/game.h"
#include "app/script_player.h"
#include "levels/level3/level3.h"
#include "levels/level3/register.h"

namespace level3_test {

// The whole game with level 3, played through the script player: taps go
// through hit testing and time is virtual.
class Level3Test : public ::testing::Test {
protected:
    Level3Test() : game_(options()) {}

    static app::GameOptions options() {
        app::GameOptions o;
        o.extra_classes = level3::register_classes;
        return o;
    }

    // Plays script lines; a line that does not hold fails the test with the
    // player's message.
    void play(const std::string& script) {
        std::ostringstream out, err;
        int status = app::run_script_text(game_, script, out, err);
        ASSERT_EQ(status, 0) << err.str() << out.str();
    }

    // Title, level select (the strip moved to level 3) and level 3's hub,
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
tap shell.levl3
wait 100
expect scene bg1)");
    }

    level3::level3& level() { return dynamic_cast<level3::level3&>(*game_.current_level()); }
    rt::Clip& clip(const std::string& path) { return app::resolve_path(game_, path); }
    std::string scene() { return level().current_label(); }
    void wait(double ms) { game_.wait_ms(ms); }
    // The interstitial checkpoints passed so far.
    int interstitials() { return game_.services().log.count("adverts interstitial_ready"); }

    // Preconditions set on the level as its own rules would leave them.
    // Sends the level to a scene, as a scene clip or a puzzle does.
    void enter(const std::string& label) { level().goto_scene(label); }
    // Item n as its pick-up gives it: flag, addition, compaction.
    void give(int n) {
        level().temp[n] = true;
        level().add_item(n);
        level().move_inv();
    }
    bool holds(int n) {
        auto& l = level();
        const int slot = l.items[static_cast<std::size_t>(n)].refid;
        return slot >= 1 && slot <= 30 && l.slots[static_cast<std::size_t>(slot)].objectId == n;
    }
    // Selects item n by tapping it in the bar (it must be on the page shown).
    void select(int n) { play("tap level.obj" + std::to_string(n)); }

    void tap(const std::string& path) { play("tap " + path); }
    int frame(const std::string& path) { return clip(path).current_frame(); }
    bool shown(const std::string& path) { return clip(path).visible; }
    // The six pegs of the class door set.
    void set_pegs() {
        for (int n = 5; n <= 10; ++n) level().a[n] = true;
    }
    // Bottle k holds the seed of order k, as bothitobject leaves it.
    void fill_bottles_in_order() {
        for (int k = 1; k <= 6; ++k) {
            level().v[(k - 1) * 6 + k] = true;
            level().b[k] = true;
        }
    }

    app::Game game_;
};

// Tests that start on level 3's hub, its start routine run.
class Level3Play : public Level3Test {
protected:
    void SetUp() override { start_level(); }
};

}  // namespace level3_test
