#pragma once

#include <string>

#include "levels/level3/level3.h"
#include "levels/level3/register.h"
#include "tests/common/level_fixture.h"

namespace level3_test {

// The whole game with level 3 (the level strip moved four times to reach it).
class Level3Test : public level_test::LevelGameTest<level3::level3, 3, 4> {
protected:
    Level3Test() : LevelGameTest(level3::register_classes) {}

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
};

// Tests that start on level 3's hub, its start routine run.
class Level3Play : public Level3Test {
protected:
    void SetUp() override { start_level(); }
};

}  // namespace level3_test
