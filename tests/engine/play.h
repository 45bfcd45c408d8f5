#pragma once

// Moves of a player on the fixture levels, made with taps.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/fixture_levels.h"

namespace play {

inline bool is_level3(fixture::Harness& h) { return h.level().settings().level == 3; }

// Back to the hub by Back presses.
inline void to_hub(fixture::Harness& h) {
    for (int i = 0; i < 10 && h.level().scene() != "bg1"; ++i) ASSERT_TRUE(h.tap(h.level().child("back_btn")));
    ASSERT_EQ(h.level().scene(), "bg1");
    h.wait(20);  // the start routine
}

// Goes to a scene of a fixture level by taps from wherever it stands.
inline void go(fixture::Harness& h, const std::string& label) {
    if (h.level().scene() == label) return;
    to_hub(h);
    if (label == "bg1") return;
    const bool l3 = is_level3(h);
    if (label == (l3 ? "z4" : "zoom4")) {
        go(h, l3 ? "z2" : "zoom2");
        if (l3) ASSERT_TRUE(h.tap(h.level().child("lnk4")));
        else ASSERT_TRUE(h.tap(h.level().child("zss1")));
    } else {
        auto& links = h.level().bg1array;
        auto it = std::find(links.begin(), links.end(), label);
        ASSERT_NE(it, links.end()) << label;
        ASSERT_TRUE(h.tap(h.level().child("hit" + std::to_string(it - links.begin()))));
    }
    ASSERT_EQ(h.level().scene(), label);
}

// Picks up item n from the scene that holds it.
inline void pick_up(fixture::Harness& h, int n) {
    if (is_level3(h)) {
        go(h, "z1");
        ASSERT_TRUE(h.tap(h.level().child("stobj" + std::to_string(n))));
        return;
    }
    auto& room = h.level_as<fixture::RuleTableRoom>();
    auto in = [](const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); };
    ASSERT_TRUE(in(room.first_pickups, n) || in(room.second_pickups, n)) << "no pick-up of item " << n;
    go(h, in(room.first_pickups, n) ? "zoom1" : "zoom2");
    ASSERT_TRUE(h.tap(room.child("thing" + std::to_string(n))));
}

// Taps item n in the bar (it must be on the page shown).
inline void press_item(fixture::Harness& h, int n) { ASSERT_TRUE(h.tap(h.level().item(n))) << "item " << n; }

inline void next_page(fixture::Harness& h) { ASSERT_TRUE(h.tap(h.level().child("next_inv"))); }
inline void prev_page(fixture::Harness& h) { ASSERT_TRUE(h.tap(h.level().child("prev_inv"))); }

}  // namespace play
