/*
 * Drives level 3's item uses through the play fixture: a test puts items in the bar, enters a
 * scene by its label, selects an item and taps a target. The selection (dummy) is shared state
 * between steps. Some uses clear it and others leave it set, so a test that needs a selection
 * makes it again before the next tap. Results are read back as clip frames, level flags, bar
 * contents and the number of interstitials, which is compared with a count taken beforehand. Dolls
 * and Candles add the setup their scenes need.
 */
#include "tests/level3/level3_fixture.h"

namespace level3_test {
namespace {

TEST_F(Level3Play, TheFeatherDecidesWhichSpotItFillsNotTheSpotPressed) {
    give(16);
    enter("z25");
    select(16);
    tap("level.h1");
    // Item 16 is tapped on h1, yet h2 is the spot that turns opaque and h1 stays faint.
    EXPECT_TRUE(level().b[18]);
    EXPECT_FALSE(level().b[17]);
    EXPECT_EQ(clip("level.h2").alpha, 1);
    EXPECT_LT(clip("level.h1").alpha, 1);
    EXPECT_FALSE(holds(16));
    EXPECT_EQ(level().dummy, &level().item(16)) << "the used item stays selected";
    EXPECT_EQ(frame("level.obj_MC"), 1);
}

TEST_F(Level3Play, TheThirdFeatherCompletesTheTurkeyWithOneCheckpoint) {
    for (int n : {15, 16, 17}) give(n);
    enter("z25");
    const int before = interstitials();
    select(17);
    // The feathers go on in mixed order and the last one is tapped on h1, so completion depends on
    // the number placed, not on a sequence.
    tap("level.h3");
    select(15);
    tap("level.h2");
    EXPECT_EQ(interstitials(), before);
    select(16);
    tap("level.h1");
    EXPECT_EQ(interstitials(), before + 1);
    EXPECT_EQ(frame("level.obj_MC"), 2);
    for (const char* h : {"h1", "h2", "h3"}) EXPECT_FALSE(level().child(h).visible) << h;
    EXPECT_EQ(level().item_count(), 0);
}

// Only the crossed pairs are played here: item 14 on the final door and item 20 on the key door
// are never tried, and neither are the matching uses.
TEST_F(Level3Play, EachKeyOpensOnlyItsOwnDoor) {
    give(14);
    give(20);
    enter("z28");
    select(14);
    tap("level.key_hit");
    EXPECT_EQ(frame("level.keydoor"), 1);
    enter("z31");
    select(20);
    tap("level.final_key");
    EXPECT_EQ(frame("level.finaldoor"), 1);
    EXPECT_FALSE(level().b[20]);
    EXPECT_FALSE(level().b[21]);
    EXPECT_TRUE(holds(14));
    EXPECT_TRUE(holds(20));
    EXPECT_EQ(level().dummy, &level().item(20)) << "a use that matches no rule leaves the selection";
}

TEST_F(Level3Play, AnItemUsedInTheWrongSceneDoesNothing) {
    give(13);
    enter("z28");  // key_hit is a hitobject target, but item 13 belongs in "z2"
    select(13);
    tap("level.key_hit");
    EXPECT_FALSE(level().b[7]);
    EXPECT_TRUE(holds(13));
}

// Starts each test in z16 with item 9 in the bar, without playing the pick-ups.
class Dolls : public Level3Play {
protected:
    // The three drums taken, as drumfn leaves them.
    void take_drums(int taken) {
        level().add_item(9);
        // Both counters and the number drawn on the item are set together, because the pick-up
        // that would keep them equal is skipped.
        level().drcout = taken;
        level().drcout1 = taken;
        level().item(9).child("txt1").set_text(std::to_string(taken));
        enter("z14");
        tap("level.doll_hit");
        // A fatal assertion only returns from this helper; the calling test still runs on.
        ASSERT_EQ(scene(), "z16");
    }
};

TEST_F(Dolls, EveryDrumNeedsItsOwnSelectionAndTheThirdEndsInTheDollShelf) {
    take_drums(3);
    const int before = interstitials();
    select(9);
    tap("level.doll1");
    EXPECT_EQ(frame("level.doll1_mc"), 2);
    EXPECT_EQ(clip("level.obj9.txt1").text(), "2");
    // A successful use clears the selection, which is why the next tap on doll2 does nothing until
    // item 9 is selected again.
    EXPECT_EQ(level().dummy, nullptr);
    EXPECT_EQ(clip("level.obj9").alpha, 1);
    tap("level.doll2");
    EXPECT_EQ(frame("level.doll2_mc"), 1) << "nothing selected";
    select(9);
    tap("level.doll2");
    EXPECT_EQ(clip("level.obj9.txt1").text(), "1");
    // The item stays in the bar while its count is above zero: 3, 2, 1, and it goes at 0.
    EXPECT_TRUE(holds(9));
    select(9);
    tap("level.doll3");
    EXPECT_EQ(clip("level.obj9.txt1").text(), "0");
    EXPECT_FALSE(holds(9));
    EXPECT_EQ(scene(), "z14");
    EXPECT_EQ(frame("level.draw3"), 2);
    EXPECT_EQ(interstitials(), before + 1);
}

TEST_F(Dolls, WaitForAllThreeDrums) {
    take_drums(2);
    select(9);
    tap("level.doll1");
    // With two drums even the first doll refuses, and the refusal keeps item 9 selected.
    EXPECT_EQ(frame("level.doll1_mc"), 1);
    EXPECT_FALSE(level().b[8]);
    EXPECT_EQ(level().dummy, &level().item(9));
}

TEST_F(Level3Play, SeedsGoIntoAnyBottleAndTheSixthMakesTheOnlyCheckpoint) {
    for (int n : {5, 4, 3, 8, 6, 7}) give(n);
    enter("z15");
    const int before = interstitials();
    // seed item, bottle; the bottle shows frame order + 1
    const struct {
        // The order belongs to the seed, not to the bottle: item 3 is 1 and item 4 is 6, wherever
        // they are poured.
        int item, bottle, order;
    } uses[] = {{4, 1, 6}, {7, 2, 2}, {5, 3, 5}, {3, 4, 1}, {6, 5, 4}, {8, 6, 3}};
    for (const auto& u : uses) {
        select(u.item);
        tap("level.bothit" + std::to_string(u.bottle));
        EXPECT_EQ(frame("level." + level3::bottle_name(u.bottle)), u.order + 1) << "item " << u.item;
        // Each bottle owns six flags in v. Item 5 in bottle 3 has order 5, so the index is (3 - 1)
        // * 6 + 5 = 17.
        EXPECT_TRUE(level().v[(u.bottle - 1) * 6 + u.order]);
        EXPECT_FALSE(holds(u.item)) << "removed at once";
        EXPECT_FALSE(shown("level.bothit" + std::to_string(u.bottle)));
        if (u.bottle < 6) {
            EXPECT_EQ(interstitials(), before);
        }
    }
    EXPECT_EQ(interstitials(), before + 1);
    EXPECT_EQ(level().item_count(), 0);
}

TEST_F(Level3Play, ASeedJustUsedUpAndStillSelectedFillsNoSecondBottle) {
    give(3);
    enter("z15");
    select(3);
    tap("level.bothit1");
    // The removed seed is still what dummy points to, so the second bottle has to refuse it by
    // something other than the selection being empty.
    ASSERT_EQ(level().dummy, &level().item(3));
    tap("level.bothit2");
    EXPECT_EQ(frame("level.bot2_mc2"), 1);
    // Index 7 is bottle 2 with order 1, the flag item 3 would have set there.
    EXPECT_FALSE(level().v[7]);
}

class Candles : public Level3Play {
protected:
    void SetUp() override {
        // The base setup has to run first, since give and enter act on the game it prepares.
        Level3Play::SetUp();
        give(18);
        enter("z20");
    }
    // Selects again every time because a lighting clears the selection, and does not wait, so that
    // callers can overlap lightings.
    void light(int k) {
        select(18);
        tap("level.chit" + std::to_string(k));
    }
};

TEST_F(Candles, ALightingHidesBackFor800msAndSetsItsFlagAtTheEnd) {
    light(1);
    EXPECT_EQ(frame("level.candle1"), 2);
    EXPECT_EQ(level().dummy, nullptr);
    EXPECT_EQ(clip("level.obj18").alpha, 1);
    EXPECT_FALSE(shown("level.back_btn"));
    // One millisecond short of the end, nothing has changed yet; the next one sets the flag and
    // shows Back.
    wait(799);
    EXPECT_FALSE(level().a[20]);
    EXPECT_FALSE(shown("level.back_btn"));
    wait(1);
    EXPECT_TRUE(level().a[20]);
    EXPECT_EQ(frame("level.candle1"), 6);
    EXPECT_TRUE(shown("level.back_btn"));
    EXPECT_FALSE(shown("level.chit1"));
}

TEST_F(Candles, TheSixthUseTakesTheMatchAtOnceWhileTheCandleStillLights) {
    for (int k = 1; k <= 5; ++k) {
        light(k);
        // 900 ms outlasts the 800 ms lighting, so five candles are finished before the sixth
        // starts.
        wait(900);
    }
    const int before = interstitials();
    EXPECT_TRUE(holds(18));
    light(6);
    // The use itself sets a[19], removes the item and adds the interstitial; only the candle's own
    // flag, a[25], waits for the animation.
    EXPECT_TRUE(level().a[19]);
    EXPECT_FALSE(holds(18));
    EXPECT_FALSE(level().a[25]);
    EXPECT_EQ(interstitials(), before + 1);
    wait(800);
    EXPECT_TRUE(level().a[25]);
}

// Two lightings overlap; the first to end shows Back, and the player leaves
// while the second is still lighting: that candle still counts as lit.
TEST_F(Candles, ACandleLeftWhileLightingStillCountsAsLit) {
    light(1);
    // Candle 1 runs from 0 to 800 ms and candle 2 from 400 to 1200 ms, so Back appears with 400 ms
    // of candle 2 left.
    wait(400);
    light(2);
    wait(400);
    ASSERT_TRUE(shown("level.back_btn"));
    tap("level.back_btn");
    EXPECT_FALSE(level().a[21]);
    wait(400);
    EXPECT_TRUE(level().a[21]);
    EXPECT_FALSE(shown("level.back_btn")) << "the hub keeps Back hidden";
    tap("level.hit16");
    EXPECT_EQ(frame("level.candle2"), 6);
}

}  // namespace
}  // namespace level3_test
