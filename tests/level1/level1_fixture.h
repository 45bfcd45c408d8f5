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
    std::string scene() { return level().current_label(); }
    void wait(double ms) { game_.wait_ms(ms); }
    // The interstitial checkpoints passed so far.
    int interstitials() { return game_.services().log.count("adverts interstitial_ready"); }

    // Preconditions set on the level as its own rules would leave them.
    // Sends the level to a scene, as a scene clip or a puzzle does.
    void enter(const std::string& label) { level().goto_scene(label); }
    // Item n as its pick-up gives it: flag, addition, compaction.
    void give(int n) {
        level().th[n] = true;
        level().add_item(n);
        level().move_inv();
    }
    // All six corn cobs held: item 18 in the bar with its count.
    void give_all_corn() {
        auto& l = level();
        l.add_item(18);
        l.gcout = 6;
        l.gvarr = true;
        l.item(18).child("txt1").set_text("6");
    }
    bool holds(int n) {
        auto& l = level();
        const int slot = l.items[static_cast<std::size_t>(n)].refid;
        return slot >= 1 && slot <= 30 && l.slots[static_cast<std::size_t>(slot)].objectId == n;
    }

    app::Game game_;
};

}  // namespace level1_test
