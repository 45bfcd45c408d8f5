#pragma once

#include <string>

#include "levels/level1/level1.h"
#include "levels/level1/register.h"
#include "tests/common/level_fixture.h"

namespace level1_test {

// The whole game with level 1 (the level strip moved five times to reach it).
class Level1Test : public level_test::LevelGameTest<level1::level1, 1, 5> {
protected:
    Level1Test() : LevelGameTest(level1::register_classes) {}

    // All six corn cobs held: item 18 in the bar with its count.
    void give_all_corn() {
        auto& l = level();
        l.add_item(18);
        l.gcout = 6;
        l.gvarr = true;
        l.item(18).child("txt1").set_text("6");
    }
};

}  // namespace level1_test
