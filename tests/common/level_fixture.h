#pragma once

// What the level tests share: the whole game with one level's classes added,
// played through the script player (taps go through hit testing, time is
// virtual), and the setup shortcuts that put the level in a later state.

#include <cstddef>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/game.h"
#include "app/script_player.h"
#include "engine/level.h"

namespace level_test {

// Plays script lines on `game`; a line that does not hold fails with the
// player's message and what it printed before.
inline ::testing::AssertionResult play_script(app::Game& game, const std::string& script) {
    std::ostringstream out, err;
    if (app::run_script_text(game, script, out, err) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << err.str() << out.str();
}

// Title and level select, the strip moved on `strip_moves` times to the
// level's button `levl<number>`, and the level's hub with its start routine run.
inline std::string start_script(int number, int strip_moves) {
    std::string script = "wait 5000\ntap shell.play_btn\n";
    for (int i = 0; i < strip_moves; ++i) script += "tap shell.nextlevel\nwait 1100\n";
    return script + "tap shell.levl" + std::to_string(number) + "\nwait 100\nexpect scene bg1";
}

// The interstitial checkpoints passed so far.
inline int interstitials(app::Game& game) { return game.services().log.count("adverts interstitial_ready"); }

// Item n in the bar: its record names a slot that holds it.
inline bool holds(engine::Level& l, int n) {
    const int slot = l.items[static_cast<std::size_t>(n)].refid;
    return slot >= 1 && slot <= 30 && l.slots[static_cast<std::size_t>(slot)].objectId == n;
}

// Item n as its pick-up gives it: flag, addition, compaction.
inline void give(engine::Level& l, int n) {
    l.th[n] = true;
    l.add_item(n);
    l.move_inv();
}

// The game with level L (number `Number`, reached by moving the level strip
// `StripMoves` times) registered by `register_level`.
template <class L, int Number, int StripMoves>
class LevelGameTest : public ::testing::Test {
protected:
    explicit LevelGameTest(void (*register_level)(rt::ClassRegistry&)) : game_(options(register_level)) {}

    static app::GameOptions options(void (*register_level)(rt::ClassRegistry&)) {
        app::GameOptions o;
        o.extra_classes = register_level;
        return o;
    }

    // Plays script lines; a line that does not hold fails the test.
    void play(const std::string& script) { ASSERT_TRUE(play_script(game_, script)); }
    void start_level() { play(start_script(Number, StripMoves)); }

    L& level() { return dynamic_cast<L&>(*game_.current_level()); }
    rt::Clip& clip(const std::string& path) { return app::resolve_path(game_, path); }
    std::string scene() { return level().current_label(); }
    void wait(double ms) { game_.wait_ms(ms); }
    int interstitials() { return level_test::interstitials(game_); }

    // Preconditions set on the level as its own rules would leave them.
    // Sends the level to a scene, as a scene clip or a puzzle does.
    void enter(const std::string& label) { level().goto_scene(label); }
    void give(int n) { level_test::give(level(), n); }
    bool holds(int n) { return level_test::holds(level(), n); }

    app::Game game_;
};

}  // namespace level_test
