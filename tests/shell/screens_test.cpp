/*
 * Checks what single screens do when they appear and when one of their buttons is tapped: the
 * title's music, the two link buttons, the covers of the game screen and the totals page. The
 * service log is the main witness. A test clears it, makes one move and compares the recorded
 * lines, often in full, so that an extra call fails too. The totals page is reached by its frame
 * number after the fields it sums have been set by hand.
 */
#include "shell/build_settings.h"
#include "shell_fixture.h"

using shell_test::ShellGame;

namespace {

TEST(TitleScreen, StartsTheMusicLoopAfterStoppingAllSounds) {
    ShellGame g;
    // 4300 and 34 ms add up to the 4334 ms that to_title waits. Splitting the wait lets the log be
    // cleared just before the title appears, so the two lines below are its own.
    g.wait(4300);
    g.log().clear();
    g.wait(34);
    ASSERT_EQ(g.screen(), "playPage");
    auto sounds = g.log().matching("sound");
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], "sound stop_all");
    EXPECT_EQ(sounds[1].rfind("sound play bgSound 2147483647", 0), 0u);
}

TEST(Music, StopsOnDeactivateAndRestartsOnActivate) {
    ShellGame g;
    g.to_title();
    g.log().clear();
    g.runtime().deactivate();
    EXPECT_EQ(g.log().lines(), std::vector<std::string>{"sound stop_all"});
    g.log().clear();
    g.runtime().activate();
    ASSERT_EQ(g.log().lines().size(), 1u);
    EXPECT_EQ(g.log().lines()[0].rfind("sound play bgSound 2147483647", 0), 0u);
}

TEST(Links, MoreButtonOpensTheStorePageAndTheSocialButtonTheSocialPage) {
    ShellGame g;
    g.to_title();
    g.log().clear();
    g.tap("shell.social_btn");
    EXPECT_EQ(g.log().lines(), std::vector<std::string>{"browser open " + std::string(shell::settings::social_page)});
    // The social button is tapped on the title and the other one on level select, so the screen
    // has to change in between.
    g.to_level_select();
    g.log().clear();
    g.tap("shell.more_btn");
    EXPECT_EQ(g.log().lines(), std::vector<std::string>{"browser open " + std::string(shell::settings::store_page)});
}

TEST(GameScreen, ShowsTheOptionsButtonAndHidesTheCovers) {
    ShellGame g;
    g.to_title();
    // The wait at the end of choose_level lets the level's start routine run, and that is what
    // hides ophide.
    g.choose_level(1);
    EXPECT_TRUE(g.at("shell.options").visible);
    EXPECT_FALSE(g.at("shell.ophide").visible);
    EXPECT_FALSE(g.at("shell.stopPanel").visible);
    g.shell().child("ophide").visible = true;  // as a level's open examine panel does
    EXPECT_NE(g.runtime().hit_test(1225, 40), &g.at("shell.options")) << "the cover takes the options button's taps";
}

struct TotalsCase {
    int seconds_level1, seconds_level9;
    const char* text;
};

TEST(TotalsPage, ShowsSummedTimeAndScore) {
    // 700 + 25 = 725 seconds, which is 12 minutes and 5 seconds. The other rows show the padding
    // with zeros and that 6000 seconds stay 100 minutes, with no hours.
    const TotalsCase cases[] = {{700, 25, "12:05"}, {59, 0, "00:59"}, {6000, 0, "100:00"}};
    for (const TotalsCase& c : cases) {
        ShellGame g;
        g.to_title();
        g.shell().timeCount(1) = c.seconds_level1;
        g.shell().timeCount(9) = c.seconds_level9;
        g.shell().gameScore(2) = 400;
        g.shell().gameScore(16) = 25;
        g.shell().goto_and_stop(7);
        EXPECT_EQ(g.at("shell.totaltime_mc").text(), c.text);
        EXPECT_EQ(g.at("shell.totalscore_mc").text(), "425");
        EXPECT_EQ(g.shell().totalscr_mc, 425);
        EXPECT_EQ(g.shell().overallTime, c.seconds_level1 + c.seconds_level9);
    }
}

TEST(TotalsPage, DropsTheMusicHandlersPromptsRatingAndAgainReloadsTheStore) {
    shell_test::TempDir dir;
    dir.write_store({{"gameScore3", 1234}});
    ShellGame g(dir.path());
    g.to_title();
    // Differs from the stored 1234 and is not saved, so the last check can pass only if the store
    // was read again.
    g.shell().gameScore(3) = 99;
    g.log().clear();
    g.shell().goto_and_stop(7);
    EXPECT_EQ(g.count("rating show \"Rate This App\" \"Please rate my app!\""), 1);
    g.log().clear();
    // On the title each of these two calls logs a sound line, so a count of 0 shows that both
    // handlers are gone.
    g.runtime().activate();
    g.runtime().deactivate();
    EXPECT_EQ(g.count("sound"), 0);
    g.tap("shell.Again_btn");
    EXPECT_EQ(g.screen(), "playPage");
    EXPECT_EQ(g.shell().gameScore(3), 1234);
}

}  // namespace
