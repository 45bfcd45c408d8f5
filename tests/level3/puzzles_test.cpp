/*
 * Taps through level 3's peg, letter-dial and grid puzzles and checks the frames, the flags in a
 * and the scene that results. Each test starts on the hub and enters an outer scene before the
 * puzzle's own. The waits after entering matter, since the grid ignores presses in its first 100
 * ms. LetterLocks runs one sequence per LockCase; the tests after it cover a missing flag, that
 * delay and re-entry.
 */
#include "tests/common/param_name.h"
#include "tests/level3/level3_fixture.h"

namespace level3_test {
namespace {

// A peg goes from frame 1 to 3 in two taps, and only the second sets its flag: peg i owns a[4 +
// i], so pegs 1 to 6 fill a[5] to a[10].
TEST_F(Level3Play, EachPegSetsItsFlagOnItsLastStageAndTheLevelStays) {
    enter("z6");
    enter("z7");
    wait(150);
    for (int i = 1; i <= 6; ++i) {
        tap("level.object.p" + std::to_string(i));
        EXPECT_FALSE(level().a[4 + i]);
        tap("level.object.p" + std::to_string(i));
        EXPECT_TRUE(level().a[4 + i]) << "peg " << i;
    }
    tap("level.object.p1");
    EXPECT_EQ(frame("level.object.p1"), 3) << "a set peg stays set";
    wait(500);
    EXPECT_EQ(scene(), "z7");
    tap("level.back_btn");
    tap("level.back_btn");
    EXPECT_EQ(scene(), "bg1");
    tap("level.hit5");
    tap("level.drawhit3");
    tap("level.class_door.drawhit4");
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(frame("level.object.p" + std::to_string(i)), 3) << "rebuilt set, peg " << i;
}

// The letter locks: dials of 27 frames, frame 1 blank and frame 2 showing A.
struct LockCase {
    const char* scene;
    const char* from;
    const char* dials;     // path prefix of the dials
    const char* word;
    // Both ends are included, so equal numbers mean a single flag.
    int first_flag, last_flag;  // a flags required besides the dials
    int success;           // a flag set on success
    const char* leads_to;
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.scene << " " << c.word; }

class LetterLocks : public Level3Play, public ::testing::WithParamInterface<LockCase> {
protected:
    std::string dial(int i) { return std::string(GetParam().dials) + std::to_string(i); }
    void turn(int i, int presses) {
        for (int n = 0; n < presses; ++n) tap(dial(i));
    }
    // Counts from the blank frame and takes capitals only: A needs 1 press, T needs 20 and lands
    // on frame 21.
    static int presses_to(char letter) { return letter - 'A' + 1; }
};

TEST_P(LetterLocks, OpenOnlyWithTheirFlagsAndThenLeadOn) {
    const LockCase& c = GetParam();
    enter(c.from);
    enter(c.scene);
    wait(150);
    for (int i = 1; i <= 6; ++i) turn(i, presses_to(c.word[i - 1]));
    wait(200);
    EXPECT_EQ(scene(), c.scene) << "the word alone does not open the lock";
    EXPECT_FALSE(level().a[c.success]);
    // dial 1 round past Z to blank and on to its letter again, the flags now set
    turn(1, 27 - presses_to(c.word[0]) - 1);
    EXPECT_EQ(frame(dial(1)), 27);
    turn(1, 1);
    EXPECT_EQ(frame(dial(1)), 1);
    // Set while dial 1 is blank, so the word is incomplete and the lock can open only on the final
    // press below.
    for (int n = c.first_flag; n <= c.last_flag; ++n) level().a[n] = true;
    const int before = interstitials();
    turn(1, presses_to(c.word[0]));
    EXPECT_EQ(interstitials(), before + 1) << "the checkpoint comes at once";
    EXPECT_FALSE(level().a[c.success]);
    // Falls within the 100 ms between solving and the scene change, while the dials can still be
    // tapped.
    turn(1, 1);
    EXPECT_EQ(frame(dial(1)), presses_to(c.word[0]) + 1) << "a solved lock takes no more presses";
    wait(100);
    EXPECT_TRUE(level().a[c.success]);
    EXPECT_EQ(scene(), c.leads_to);
}

INSTANTIATE_TEST_SUITE_P(Level3, LetterLocks,
                         ::testing::Values(LockCase{"z21", "z1", "level.@puzzle4.l", "THANKS", 20, 25, 26, "z1"},
                                           LockCase{"z33", "z28", "level.@puzzle6.ll", "TURKEY", 32, 32, 28, "z28"}),
                         test_support::printed_name);

// Flag 25 stays unset, one short of the 20 to 25 that the THANKS case requires.
TEST_F(Level3Play, TheCandleLockNeedsEveryCandle) {
    for (int n = 20; n <= 24; ++n) level().a[n] = true;
    enter("z1");
    enter("z21");
    wait(150);
    for (int i = 1; i <= 6; ++i)
        for (int n = 0; n < "THANKS"[i - 1] - 'A' + 1; ++n) tap("level.@puzzle4.l" + std::to_string(i));
    wait(200);
    EXPECT_EQ(scene(), "z21");
    EXPECT_FALSE(level().a[26]);
}

TEST_F(Level3Play, TheGridCellsTurnRoundAndAPressInTheFirst100msDoesNothing) {
    enter("z24");
    enter("z23");
    tap("level.@puzzle5.f1");
    EXPECT_EQ(frame("level.@puzzle5.f1"), 1);
    wait(100);
    for (int expected : {2, 3, 1}) {
        tap("level.@puzzle5.f1");
        EXPECT_EQ(frame("level.@puzzle5.f1"), expected);
    }
}

TEST_F(Level3Play, ALockLeftAndEnteredAgainStartsAfresh) {
    enter("z1");
    enter("z21");
    wait(150);
    // Five presses leave the dial on frame 6, so frame 1 afterwards shows a reset.
    for (int n = 0; n < 5; ++n) tap("level.@puzzle4.l1");
    tap("level.back_btn");
    tap("level.hit1");
    tap("level.dhit1");
    tap("level.pzdrawhit1");
    EXPECT_EQ(frame("level.@puzzle4.l1"), 1);
}

}  // namespace
}  // namespace level3_test
