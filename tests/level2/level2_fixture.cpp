/*
 * Runs a real headless game up to level 2's hub for each test, then drives it with script text and
 * reads its state back. Setup installs a seeded random source, starts the game and jumps the shell
 * to the level; teardown undoes this in reverse. Taps, waits and scene changes go through the
 * script player, while give() writes the level's state directly. enter() joins the two: it backs
 * out to the hub, plays the taps from route_to() and checks where they ended.
 */
#include "tests/level2/level2_fixture.h"

#include <map>
#include <sstream>

#include "app/script_player.h"
#include "levels/level2/register.h"
#include "shell/mainclass.h"
#include "tests/common/level_fixture.h"

namespace level2_test {

void Level2Test::SetUp() {
    // Must precede the game's construction, so that every draw the game makes comes from the seed.
    saved_source_ = quorvel::set_random_source(quorvel::seeded_random(shuffle_seed));
    app::GameOptions options;
    options.extra_classes = level2::register_classes;
    game = std::make_unique<app::Game>(options);
    // Past the preloader to the title, then straight onto level 2's game screen.
    game->wait_ms(6000);
    auto& shell = dynamic_cast<shell::Mainclass&>(game->root());
    ASSERT_EQ(shell.current_label(), "playPage");
    shell.lev = 2;
    shell.goto_and_stop("addlevel");
    game->wait_ms(50);  // the level start 10 ms later, then its start routine 10 ms after the hub
    ASSERT_NE(dynamic_cast<level2::level2*>(game->current_level()), nullptr);
    ASSERT_TRUE(level().gamestart);
}

void Level2Test::TearDown() {
    // The game goes first, so nothing in it can draw from the restored source.
    game.reset();
    quorvel::set_random_source(saved_source_);
}

::testing::AssertionResult Level2Test::play(const std::string& script) { return level_test::play_script(*game, script); }

// A failed script is recorded without stopping the test, and whatever was printed up to then is
// still returned.
std::string Level2Test::play_output(const std::string& script) {
    std::ostringstream out, err;
    EXPECT_EQ(app::run_script_text(*game, script, out, err), 0) << err.str();
    return out.str();
}

level2::level2& Level2Test::level() { return dynamic_cast<level2::level2&>(*game->current_level()); }

rt::Clip& Level2Test::at(const std::string& path) { return app::resolve_path(*game, "level." + path); }

std::vector<int> Level2Test::held_items() {
    std::vector<int> out;
    // Slots count from 1, and a free value of 1 marks a slot that holds an item.
    for (int s = 1; s <= 30; ++s)
        if (level().slots[s].free == 1) out.push_back(level().slots[s].objectId);
    return out;
}

int Level2Test::interstitials() { return level_test::interstitials(*game); }

void Level2Test::give(std::initializer_list<int> items) {
    for (int n : items) {
        level().th[n] = true;
        level().add_item(n);
    }
}

std::string route_to(const std::string& scene) {
    // Nested scenes need one tap per step: zoom14 goes hit1 to zoom1, zss1 to zoom15, then zss6.
    // The routes to zoom25, zoom26 and zoom27 work only once the flags that reveal their last
    // button are set.
    static const std::map<std::string, std::string> routes = {
        {"zoom1", "tap level.hit1"},
        {"zoom2", "tap level.hit2"},
        {"zoom3", "tap level.hit3"},
        {"zoom4", "tap level.hit4"},
        {"zoom5", "tap level.hit5\ntap level.zss4"},
        {"zoom6", "tap level.hit5"},
        {"zoom7", "tap level.hit6"},
        {"zoom8", "tap level.hit6\ntap level.zss5"},
        {"zoom9", "tap level.hit7"},
        {"zoom10", "tap level.hit1\ntap level.zss2"},
        {"zoom11", "tap level.hit8\ntap level.zss51"},
        {"zoom12", "tap level.hit8"},
        {"zoom13", "tap level.hit9"},
        {"zoom14", "tap level.hit1\ntap level.zss1\ntap level.zss6"},
        {"zoom15", "tap level.hit1\ntap level.zss1"},
        {"zoom16", "tap level.hit3\ntap level.zss3"},
        {"zoom17", "tap level.hit14\ntap level.zss7"},
        {"zoom18", "tap level.hit14"},
        {"zoom19", "tap level.hit10"},
        {"zoom20", "tap level.hit11\ntap level.zss8"},
        {"zoom21", "tap level.hit11"},
        {"zoom22", "tap level.hit12\ntap level.zss9"},
        {"zoom23", "tap level.hit12"},
        {"zoom24", "tap level.hit13"},
        {"zoom25", "tap level.hit7\ntap level.bed.zss18"},
        {"zoom26", "tap level.hit1\ntap level.zss2\ntap level.dusbin.zss181"},
        {"zoom27", "tap level.hit10\ntap level.wood.zs161"},
    };
    // An unlisted name, the hub's "bg1" included, throws std::out_of_range.
    return routes.at(scene) + "\n";
}

::testing::AssertionResult Level2Test::enter(const std::string& scene) {
    // Back to the hub first (Back pops one parent at a time).
    for (int i = 0; i < 6 && level().scene() != "bg1"; ++i)
        if (auto r = play("tap level.back_btn\n"); !r) return r;
    // Six taps are ample, as the deepest scenes lie three below the hub. Going through the hub
    // also makes re-entering the current scene a fresh entry.
    if (level().scene() != "bg1") return ::testing::AssertionFailure() << "Back did not reach the hub";
    if (auto r = play(route_to(scene)); !r) return r;
    // Catches taps that played without error but led elsewhere.
    if (level().scene() != scene)
        return ::testing::AssertionFailure() << "route to " << scene << " ended on " << level().scene();
    return ::testing::AssertionSuccess();
}

}  // namespace level2_test
