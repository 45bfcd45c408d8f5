// The lantern table: item 21 fills the glasses, items 20 and 18 go on the
// stands; each animation gives the used item back until all five have had it.
#include "tests/level4/level4_fixture.h"

namespace level4_test {
namespace {

using Glasses = Level4Test;

TEST_F(Glasses, TheOilLeavesTheBarForASecondAndKeepsItsSlot) {
    hold({21, 11});
    play(R"(
tap level.hit10
tap level.storagedevice.stobj21
tap level.glass1.hitstobj6
expect level.storagedevice.stobj21 visible false
expect level.panel_stop_mc visible true
wait 950
expect level.storagedevice.stobj21 visible false
wait 100
expect level.storagedevice.stobj21 visible true
expect level.storagedevice.stobj21 alpha 1
expect level.glass1 frame 7
expect level.panel_stop_mc visible false
)");
    EXPECT_EQ(bar(), (std::vector<int>{21, 11}));
    EXPECT_EQ(level().dummy, nullptr);
}

TEST_F(Glasses, TheFifthGlassUsesTheOilUpAtOnce) {
    hold({21, 11});
    for (int n : {6, 9, 12, 15}) level().use[n] = true;
    play(R"(
tap level.hit10
tap level.storagedevice.stobj21
tap level.glass5.hitstobj18
expect level.storagedevice.stobj21 visible false
wait 1100
expect level.glass5 frame 7
expect level.storagedevice.stobj21 visible false
)");
    EXPECT_EQ(bar(), std::vector<int>{11});
    EXPECT_TRUE(level().l[1]);
}

TEST_F(Glasses, MatchesComeBackAfterTheCandleIsLitUntilTheFifthStand) {
    hold({18});
    level().use[7] = true;  // stand 1 has its candle
    const int ads = interstitials();
    play(R"(
tap level.hit10
expect level.stand1 frame 2
tap level.storagedevice.stobj18
tap level.stand1.hitstobj8
expect level.stand1 frame 3
wait 550
expect level.storagedevice.stobj18 visible false
wait 100
expect level.stand1 frame 6
expect level.storagedevice.stobj18 visible true
tap level.back_btn
)");
    EXPECT_EQ(interstitials(), ads);
    for (int n : {10, 11, 13, 14, 16, 17, 19}) level().use[n] = true;  // stands 2-4 lit, stand 5 has its candle
    play(R"(
tap level.hit10
tap level.storagedevice.stobj18
tap level.stand5.hitstobj20
expect level.storagedevice.stobj18 visible false
wait 700
expect level.stand5 frame 6
expect level.storagedevice.stobj18 visible false
)");
    EXPECT_EQ(bar(), std::vector<int>{});
    EXPECT_TRUE(level().l[2]);
    EXPECT_EQ(interstitials(), ads + 1);
}

TEST_F(Glasses, AGlassIsFinishedWhicheverOfItsTwoUsesComesLast) {
    // Oil first: the stand's last frame finishes the glass.
    hold({21, 18});
    level().use[7] = true;
    play(R"(
tap level.hit10
tap level.storagedevice.stobj21
tap level.glass1.hitstobj6
wait 1100
expect level.glass1 frame 7
tap level.storagedevice.stobj18
tap level.stand1.hitstobj8
wait 700
expect level.glass1 frame 8
)");
    // Candle lit first: the glass's own last frame finishes it.
    level().use[10] = true;
    play(R"(
tap level.back_btn
tap level.hit10
tap level.storagedevice.stobj18
tap level.stand2.hitstobj11
wait 700
expect level.glass2 frame 1
tap level.storagedevice.stobj21
tap level.glass2.hitstobj9
wait 1100
expect level.glass2 frame 8
)");
}

TEST_F(Glasses, EnteringTheTableReplaysTheEndOfEachGlassAndStand) {
    // A glass and a stand were used and the scene was left before their
    // animations ended: the items are still hidden and the blocker is up.
    hold({21, 18});
    level4::level4& l = level();
    l.use[6] = l.use[7] = l.use[8] = true;
    item(21).visible = false;
    item(18).visible = false;
    l.show_blocker(true);
    enter("zoom25");
    play(R"(
expect level.glass1 frame 8
expect level.stand1 frame 6
expect level.panel_stop_mc visible false
expect level.storagedevice.stobj21 visible true
expect level.storagedevice.stobj18 visible true
)");
}

}  // namespace
}  // namespace level4_test
