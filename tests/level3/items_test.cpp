/*
 * Follows items from pick-up through their panels to their removal from the bar. A tap on an item
 * opens its panel, taps inside step the panel's clip and set flags, and closing the panel copies
 * the clip's frame back to the item. Removal is separate: an item whose conditions are met stays
 * until the removal rules next run, and the items after it then move up. refid is the item's place
 * in the bar, counted from 1, which is how the tests see that a gap was closed.
 */
#include "tests/level3/level3_fixture.h"

namespace level3_test {
namespace {

TEST_F(Level3Play, TheThreeDrumsStackOnOneItem) {
    give(1);
    level().a[2] = true;
    enter("z5");
    tap("level.draw1.dr1");
    EXPECT_TRUE(holds(9));
    // The book came first and has place 1, so the drum item gets place 2. Later drums raise the
    // number on this item and take no place of their own.
    EXPECT_EQ(level().items[9].refid, 2);
    EXPECT_EQ(clip("level.obj9.txt1").text(), "1");
    level().a[26] = true;
    enter("bg1");
    tap("level.drw.dr2");
    EXPECT_EQ(clip("level.obj9.txt1").text(), "2");
    for (int n : {13, 14, 15}) level().a[n] = true;
    // Sets the state a finished mixing leaves, so that entering z3 offers drum 3 without stirring
    // and lets the book go.
    level().d[19] = true;
    enter("z2");
    enter("z3");
    tap("level.bowl_mc.dr3");
    EXPECT_EQ(clip("level.obj9.txt1").text(), "3");
    EXPECT_EQ(level().drcout1, 3);
    EXPECT_EQ(level().item_count(), 1) << "the book left with the mixing; item 9 once";
    EXPECT_EQ(level().items[9].refid, 1);
    EXPECT_TRUE(level().bt[5] && level().bt[6] && level().bt[7]);
}

TEST_F(Level3Play, ThePatternCardReadOnceLetsTheGridLockOpen) {
    give(19);
    enter("z24");
    tap("level.pzdrawhit2");
    ASSERT_EQ(scene(), "z23");
    // The grid ignores presses in its first 100 ms, so the test waits past them.
    wait(150);
    const int targets[] = {2, 3, 2, 3, 2, 3, 2, 3, 2};
    // Cells start on frame 1, so a target of 3 takes two taps and a target of 2 takes one.
    for (int i = 1; i <= 9; ++i)
        for (int n = 1; n < targets[i - 1]; ++n) tap("level.@puzzle5.f" + std::to_string(i));
    wait(200);
    EXPECT_EQ(scene(), "z23") << "the card was never read";
    tap("level.obj19");
    EXPECT_EQ(clip("level.panel4").x, 509.85);
    EXPECT_TRUE(level().a[31]);
    tap("level.panel4.close4");
    EXPECT_EQ(clip("level.panel4").y, 1289.9);
    EXPECT_EQ(frame("level.@puzzle5.f9"), 2) << "the cells stay as they were";
    // Reading the card does not test the grid by itself; a press must do it. Cell 9 already stands
    // on its target 2, so it goes right round, 2 to 3 to 1 to 2, and only the third press finds
    // all nine cells matching.
    for (int n = 0; n < 2; ++n) tap("level.@puzzle5.f9");
    EXPECT_EQ(scene(), "z23");
    tap("level.@puzzle5.f9");
    wait(100);
    EXPECT_EQ(scene(), "z24");
    EXPECT_TRUE(level().a[27]);
    EXPECT_FALSE(holds(19)) << "the card is used up";
    EXPECT_EQ(frame("level.clrdraw"), 2);
}

class OrderItems : public Level3Play {
protected:
    void SetUp() override {
        Level3Play::SetUp();
        for (int n = 21; n <= 24; ++n) give(n);
    }
    // Opens the item's panel, steps its clip `presses` times and closes it.
    void step(int item, int panel, const char* clip_name, const char* hotspot, int presses) {
        // The item must be in the bar, and the panel has to be closed again because the item takes
        // over the clip's frame only then.
        tap("level.obj" + std::to_string(item));
        for (int i = 0; i < presses; ++i) tap("level.panel" + std::to_string(panel) + "." + clip_name + "." + hotspot);
        tap("level.panel" + std::to_string(panel) + ".close" + std::to_string(panel));
    }
};

TEST_F(OrderItems, TheFirstToReachItsFourthStageTakesNumberOne) {
    step(22, 6, "stage", "shit3", 3);
    EXPECT_EQ(frame("level.obj22"), 4);
    EXPECT_EQ(clip("level.obj22.atxt3").text(), "1");
    // Four presses carry the clip from frame 1 past stage 4 to stage 5. The item still takes
    // number 2 on the way, but its text stays empty because the number is shown only when the
    // panel closes on stage 4.
    step(24, 7, "stage", "shit4", 4);
    EXPECT_EQ(frame("level.obj24"), 5) << "stage 5: no number rewritten";
    EXPECT_EQ(clip("level.obj24.atxt4").text(), "");
    EXPECT_EQ(level().countb4, 2);
    step(21, 1, "stage", "shit1", 5);
    EXPECT_EQ(frame("level.obj21"), 6);
    EXPECT_EQ(level().countb1, 3);
    EXPECT_EQ(level().array1, (std::vector<std::string>{"3", "1", "4"}));
    // a panel clip keeps its frame: stepping item 22 on does not count again
    step(22, 6, "stage", "shit3", 2);
    // Three presses before and two now add up, 1 + 3 + 2 = 6. Stage 4 is not passed a second time,
    // so both its own number and the shared count stay.
    EXPECT_EQ(frame("level.obj22"), 6);
    EXPECT_EQ(level().countb2, 1);
    EXPECT_EQ(level().countb, 3);
    for (int n : {21, 22, 23, 24}) EXPECT_TRUE(holds(n)) << "order items are never used up";
}

TEST_F(OrderItems, ClosingAnUntouchedPanelKeepsTheItemsFrame) {
    step(23, 5, "stage", "shit2", 0);
    EXPECT_EQ(frame("level.obj23"), 1);
    EXPECT_TRUE(shown("level.obj23"));
    EXPECT_EQ(clip("level.obj23").alpha, 1);
    EXPECT_EQ(level().dummy, &level().item(23)) << "the panel's item stays selected";
    step(23, 5, "stage", "shit2", 1);
    EXPECT_EQ(frame("level.obj23"), 2);
    EXPECT_TRUE(level().c[15]);
}

TEST_F(Level3Play, TheMatchboxLeavesWhenItsPanelClosesAfterTheMatchIsTaken) {
    give(12);
    give(13);
    tap("level.obj12");
    tap("level.panel3.matchbox.match_hit1");
    EXPECT_TRUE(level().a[17]);
    tap("level.panel3.close3");
    EXPECT_EQ(frame("level.obj12"), 2);
    tap("level.obj12");
    tap("level.panel3.matchbox.match_hit1");
    EXPECT_FALSE(level().a[18]);
    // The second press plays on by itself: a[18] is set within 200 ms and the clip rests on frame
    // 5, where the match can be picked up.
    wait(200);
    EXPECT_TRUE(level().a[18]);
    EXPECT_EQ(frame("level.panel3.matchbox"), 5);
    tap("level.panel3.close3");
    EXPECT_EQ(frame("level.obj12"), 5);
    tap("level.obj12");
    tap("level.panel3.matchbox.stobj18");
    EXPECT_TRUE(holds(12)) << "taking the match alone does not remove the box";
    EXPECT_EQ(level().items[18].refid, 3);
    tap("level.panel3.close3");
    EXPECT_FALSE(holds(12));
    EXPECT_FALSE(shown("level.obj12"));
    EXPECT_EQ(level().items[13].refid, 1);
    // Places were 1 for the box, 2 for item 13 and 3 for the match; with the box gone the last two
    // become 1 and 2.
    EXPECT_EQ(level().items[18].refid, 2) << "the gap is closed at once";
    EXPECT_FALSE(shown("level.stop_panel"));
}

TEST_F(Level3Play, TheRecipeBookStaysUntilTheNextRunOfTheRemovalRules) {
    give(1);
    give(13);
    level().d[19] = true;  // the mixing bowl has offered drum 3
    EXPECT_TRUE(holds(1));
    enter("z2");
    select(13);
    // Using item 13 on the bowl runs the removal rules, which take the book along with it. Setting
    // d[19] had not done that.
    tap("level.bowl_hit");
    EXPECT_FALSE(holds(1));
    EXPECT_FALSE(holds(13));
    // A further run on an empty bar must change nothing.
    level().moveinventory();
    EXPECT_EQ(level().item_count(), 0);
    EXPECT_TRUE(level().d[16]);
}

TEST_F(Level3Play, OpeningTheBookInItsPanelMarksTheItem) {
    give(1);
    tap("level.obj1");
    EXPECT_TRUE(shown("shell.ophide"));
    EXPECT_FALSE(shown("level.obj1"));
    tap("level.panel2.book.book_hit1");
    EXPECT_TRUE(level().a[13]);
    EXPECT_EQ(level().countv, 1);
    EXPECT_FALSE(shown("level.panel2.book.book_hit1"));
    tap("level.panel2.close2");
    EXPECT_EQ(frame("level.obj1"), 2);
    EXPECT_FALSE(shown("shell.ophide"));
    EXPECT_FALSE(level().panelvar1);
}

// The rules are run directly here with all four items held, and none of them meets a condition for
// leaving.
TEST_F(Level3Play, TheOrderItemsNeverLeaveAndTheirDrawerStaysShut) {
    for (int n = 21; n <= 24; ++n) give(n);
    level().moveinventory();
    for (int n = 21; n <= 24; ++n) EXPECT_TRUE(holds(n));
    enter("z5");
    EXPECT_EQ(frame("level.draw2"), 1);
    EXPECT_TRUE(shown("level.drawhit2"));
}

}  // namespace
}  // namespace level3_test
