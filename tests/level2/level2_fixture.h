#pragma once

// Level 2 in the headless game: the real shell, assets and services, with
// level 2's classes added and a reproducible tile shuffle. Tests drive it
// with script lines (taps through hit testing, waits, expectations) and read
// the level's flags and the display tree.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "levels/level2/level2.h"
#include "quorvel/random_number.h"

namespace level2_test {

// The tile shuffles of every level 2 test and of the play-through come from
// the replay seed.
inline constexpr unsigned shuffle_seed = quorvel::replay_seed;

class Level2Test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Plays script lines; fails the test with the player's message.
    ::testing::AssertionResult play(const std::string& script);
    // Ditto, and returns what the player printed.
    std::string play_output(const std::string& script);

    level2::level2& level();
    // A clip by script path under the level ("stobj7.txt1": each step is
    // searched among the descendants of the one before).
    rt::Clip& at(const std::string& path);
    std::vector<int> held_items();  // item numbers in slot order
    int interstitials();            // interAdFun calls seen by the advert stand-in

    // Puts items straight into the bar (as the pick-up handler would) with
    // their pick-up flags, to reach a later state of the level quickly.
    void give(std::initializer_list<int> items);
    // Goes to a scene by its hub link or zoom chain, as a player would.
    ::testing::AssertionResult enter(const std::string& scene);

    std::unique_ptr<app::Game> game;

private:
    quorvel::RandomSource saved_source_;
};

// Script lines that lead from the hub to each scene.
std::string route_to(const std::string& scene);

}  // namespace level2_test
