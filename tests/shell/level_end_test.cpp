#include "shell_fixture.h"

using nlohmann::json;
using shell_test::ShellGame;

namespace {

const rt::MemoryStore& store_of(ShellGame& g) { return g.game.services().store->store("Plovrin"); }

// A won level ends with one more save: its score and time reach the store
// at once, and the escape page still shows the score just computed.
TEST(LevelEndSave, WinningLevelOneStoresItsScoreAndTime) {
    ShellGame g;
    g.to_title();
    g.choose_level(1);
    g.wait(150000);
    g.level().win();
    EXPECT_EQ(g.screen(), "escapepage");
    EXPECT_EQ(g.at("shell.levelscore_txt").text(), "33333");
    const auto& flushed = store_of(g).flushed();
    EXPECT_EQ(flushed.at("gameScore1"), 33333);
    EXPECT_EQ(flushed.at("timeCount1"), 150);
    EXPECT_EQ(flushed.at("selectCnt"), 13);
    EXPECT_FALSE(g.shell().level_clock_running(1));
}

TEST(LevelEndSave, LevelTwoSavesBeforeTheScoreAndAgainAfterIt) {
    ShellGame g;
    g.to_title();
    g.choose_level(2);
    g.wait(100000);
    g.log().clear();
    g.level().win();
    EXPECT_EQ(g.at("shell.levelscore_txt").text(), "50000");
    EXPECT_EQ(g.count("store Plovrin flush"), 2);
    // The sequence's save comes before the score; the level-end save after it stores the new score.
    EXPECT_EQ(g.log().matching("store Plovrin write"), (std::vector<std::string>{
                                                           "store Plovrin write selectCnt 13",
                                                           "store Plovrin write timeCount2 100",
                                                           "store Plovrin write selectCnt 13",
                                                           "store Plovrin write gameScore2 50000",
                                                           "store Plovrin write timeCount2 100",
                                                       }));
    EXPECT_EQ(store_of(g).flushed().at("gameScore2"), 50000);
}

// Once level 2's time is stored, a replay's save sets the count back to it,
// so the escape page shows the score of the stored time again.
TEST(LevelEndSave, ALaterWinOfLevelTwoIsScoredFromTheStoredCount) {
    ShellGame g;
    g.to_title();
    g.choose_level(2);
    g.wait(100000);
    g.level().win();
    g.choose_level(2);
    g.wait(50000);
    EXPECT_EQ(g.shell().timeCount(2), 150);
    g.level().win();
    EXPECT_EQ(g.shell().timeCount(2), 100);
    EXPECT_EQ(g.at("shell.levelscore_txt").text(), "50000");
}

// Level 1's replay is scored from its whole count; the save after it keeps
// the stored first score, while the page shows the one just computed.
TEST(LevelEndSave, EscapePageShowsTheScoreJustComputedEvenWhenTheStoreKeepsAnOlderOne) {
    ShellGame g;
    g.to_title();
    g.choose_level(1);
    g.wait(100000);
    g.level().win();
    g.choose_level(1);
    g.wait(100000);
    g.level().win();
    EXPECT_EQ(g.at("shell.levelscore_txt").text(), "25000");
    EXPECT_EQ(store_of(g).flushed().at("gameScore1"), 50000);
    EXPECT_EQ(g.shell().gameScore(1), 50000);
}

TEST(EscapePage, ShowsZeroForALevelWithNoTime) {
    ShellGame g;
    g.to_title();
    g.shell().lev = 4;
    g.shell().scoreFunc(4);
    g.shell().goto_and_stop("escapepage");
    EXPECT_EQ(g.at("shell.levelscore_txt").text(), "0");
    g.tap("shell.nextbtnn");
    EXPECT_EQ(g.screen(), "levelpage");
}

}  // namespace
