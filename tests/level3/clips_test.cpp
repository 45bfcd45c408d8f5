/*
 * Times how clips animate after a tap, with the mixing bowl, the key door and the final door each
 * driven through the game's own taps. The two fixtures bring the level to the view under test, so
 * a test body starts from a known frame. The tests read clip frames together with the level's
 * flags, because an animation sets some flags partway and its closing frame depends on others.
 * Waits come in pairs such as 299 and 1 to pin the exact millisecond of a change.
 */
#include "tests/level3/level3_fixture.h"

namespace level3_test {
namespace {

class MixingBowl : public Level3Play {
protected:
    void SetUp() override {
        Level3Play::SetUp();
        level().b[7] = true;  // the corn is in the bowl
        tap("level.hit2");
        tap("level.bow_mc.spoonhit2");
        ASSERT_EQ(scene(), "z3");
    }
    int bowl() { return frame("level.bowl_mc"); }
};

// A stir runs 900 ms: right starts at frame 11, is still on 13 after 600 + 299 = 899 ms, and falls
// back to frame 1 one millisecond later. Its flag a[15] is set by 600 ms, while Back stays hidden
// until the clip has finished.
TEST_F(MixingBowl, StirringRightWithoutTheBookEndsWithoutADrum) {
    tap("level.sphit2");
    EXPECT_EQ(bowl(), 11);
    wait(600);
    EXPECT_TRUE(level().a[15]);
    EXPECT_FALSE(shown("level.back_btn"));
    wait(299);
    EXPECT_EQ(bowl(), 13);
    wait(1);
    EXPECT_EQ(bowl(), 1);
    EXPECT_FALSE(level().d[19]);
    EXPECT_TRUE(shown("level.back_btn"));
}

TEST_F(MixingBowl, TheStirCountOfAnEarlierVisitIsLost) {
    level().a[13] = true;  // the book was read before
    tap("level.sphit1");
    EXPECT_EQ(level().countv, 1);
    wait(900);
    EXPECT_TRUE(level().a[14]);
    tap("level.back_btn");
    tap("level.bow_mc.spoonhit2");
    // Entering the view again sets countv back to 0 but keeps a[14]. After the right stir the book
    // and both stir flags are therefore set, yet the count is only 1 and no drum comes.
    EXPECT_EQ(level().countv, 0);
    tap("level.sphit2");
    wait(900);
    EXPECT_EQ(bowl(), 1);
    EXPECT_FALSE(level().d[19]);
}

TEST_F(MixingBowl, StirringLeftThenRightWithTheBookReadOffersDrumThree) {
    level().a[13] = true;
    tap("level.sphit1");
    wait(900);
    tap("level.sphit2");
    EXPECT_EQ(level().countv, 2);
    wait(900);
    EXPECT_EQ(bowl(), 14);
    EXPECT_TRUE(level().d[19]);
    EXPECT_TRUE(shown("level.bowl_mc.dr3"));
    // stirring again runs away from the drum; the next visit shows it again
    tap("level.sphit1");
    EXPECT_EQ(bowl(), 2);
    wait(900);
    EXPECT_EQ(bowl(), 1);
    tap("level.back_btn");
    tap("level.bow_mc.spoonhit2");
    EXPECT_EQ(bowl(), 14);
    EXPECT_FALSE(shown("level.sphit1"));
    EXPECT_FALSE(shown("level.sphit2"));
    tap("level.bowl_mc.dr3");
    EXPECT_TRUE(level().bt[7]);
}

TEST_F(MixingBowl, ReadingTheBookUndoesEarlierStirringButCountsAsAStir) {
    give(1);
    tap("level.sphit1");
    wait(900);
    tap("level.sphit2");
    wait(900);
    ASSERT_TRUE(level().a[14] && level().a[15]);
    EXPECT_EQ(bowl(), 1);
    tap("level.obj1");
    tap("level.panel2.book.book_hit1");
    tap("level.panel2.close2");
    EXPECT_FALSE(level().a[14]);
    EXPECT_FALSE(level().a[15]);
    // One right stir is enough here although the left one is not repeated, since opening the book
    // itself raised the count.
    tap("level.sphit2");
    wait(900);
    EXPECT_EQ(bowl(), 14) << "the book opened in this visit";
    EXPECT_TRUE(level().d[19]);
    EXPECT_TRUE(holds(1)) << "the book leaves at the next run of the removal rules";
}

TEST_F(Level3Play, EnteringTheMixingWithTheMixDoneShowsTheDrumAndTakesTheBook) {
    give(1);
    for (int n : {13, 14, 15}) level().a[n] = true;
    level().d[19] = true;
    enter("z2");
    enter("z3");
    EXPECT_EQ(frame("level.bowl_mc"), 14);
    EXPECT_FALSE(shown("level.sphit1"));
    EXPECT_FALSE(shown("level.sphit2"));
    EXPECT_FALSE(holds(1));
}

class KeyDoor : public Level3Play {
protected:
    // The door starts turning with the last tap, so the waits in the tests below count from the
    // end of SetUp.
    void SetUp() override {
        Level3Play::SetUp();
        give(20);
        tap("level.hit21");
        select(20);
        tap("level.key_hit");
    }
};

TEST_F(KeyDoor, TheBrassKeyTurnsItIn200ms) {
    EXPECT_EQ(frame("level.keydoor"), 2);
    EXPECT_FALSE(shown("level.key_hit"));
    EXPECT_FALSE(holds(20));
    wait(199);
    EXPECT_FALSE(level().a[33]);
    wait(1);
    EXPECT_EQ(frame("level.keydoor"), 3);
    EXPECT_TRUE(level().a[33]);
    tap("level.keydoor.key_hit1");
    EXPECT_EQ(scene(), "z33");
    tap("level.back_btn");
    tap("level.hit21");
    EXPECT_EQ(frame("level.keydoor"), 3) << "before its lock is solved";
    EXPECT_TRUE(shown("level.keydoor.key_hit1"));
}

// Back stays shown while the door turns; a door left then still counts as
// turned, or the used-up key would leave the level stuck.
TEST_F(KeyDoor, LeftWhileTurningItStillCountsAsTurned) {
    wait(100);
    tap("level.back_btn");
    wait(100);
    EXPECT_TRUE(level().a[33]);
    tap("level.hit21");
    EXPECT_EQ(frame("level.keydoor"), 3);
    EXPECT_FALSE(shown("level.key_hit"));
}

// The entry alone shows the door on frame 3 and starts the 400 ms; no key or tap is needed.
TEST_F(Level3Play, TheFinalDoorOpenedBeforeEndsTheLevel400msAfterTheNextEntry) {
    level().b[20] = true;
    level().a[35] = true;
    enter("z31");
    EXPECT_EQ(frame("level.finaldoor"), 3);
    EXPECT_FALSE(shown("level.final_key"));
    wait(399);
    EXPECT_EQ(scene(), "z31");
    wait(1);
    EXPECT_EQ(scene(), "z30");
}

}  // namespace
}  // namespace level3_test
