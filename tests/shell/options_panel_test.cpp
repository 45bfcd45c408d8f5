/*
 * Drives the game shell through its options panel and checks what a tap leaves behind: the level's
 * clock and count, the screen, the panel's place and the lines logged by the sound, advert and
 * browser services. Apart from the last test, which only reads the settings table, a test goes to
 * the title, chooses a level, opens the panel and then taps one of its buttons. Log checks depend
 * on clearing the log just before the step under test, as counts add up from there. Clock checks
 * depend on g.wait, which moves the time that the clocks count.
 */
#include <set>

#include "shell/build_settings.h"
#include "shell_fixture.h"

using shell_test::ShellGame;

namespace {

// For every level, opening the panel stops the clock of lev and closing it
// starts that clock again, with its id in that level's own field.
TEST(OptionsPanel, StopsAndRestartsTheClockOfLevForEveryLevel) {
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        // A fresh directory for each level keeps a time stored in one round from reaching the
        // next. The store must be written before the game is built on it.
        shell_test::TempDir dir;
        dir.write_store({{"selectCnt", 16}});
        ShellGame g(dir.path());
        g.to_title();
        g.choose_level(n);
        shell::Mainclass& m = g.shell();
        if (shell::is_remote_level(n)) m.start_level_clock(n);  // as the arrival of the package does
        g.wait(2000);
        ASSERT_TRUE(m.level_clock_running(n));
        // Kept as a base, so the checks below hold whatever the count was when the panel opened.
        int counted = m.timeCount(n);

        g.tap("shell.options");
        EXPECT_TRUE(g.at("shell.stopPanel").visible);
        EXPECT_FALSE(m.level_clock_running(n));
        g.wait(5000);
        EXPECT_EQ(m.timeCount(n), counted) << "no counting while the panel is open";
        EXPECT_EQ(g.at("shell.optionsPanel").x, 600);
        EXPECT_EQ(g.at("shell.optionsPanel").y, 350);

        // Read before the close, which overwrites the field. A different id afterwards shows that
        // a new clock was started and stored for this level.
        int old_id = m.tId(n);
        g.tap("shell.optionsPanel.closeOp");
        EXPECT_NE(m.tId(n), old_id);
        EXPECT_TRUE(m.level_clock_running(n));
        EXPECT_FALSE(g.at("shell.stopPanel").visible);
        g.wait(600);
        EXPECT_EQ(g.at("shell.optionsPanel").y, -350);
        // With the 600 ms above, 3.6 s have passed since the close. The clock counts whole
        // seconds, so exactly 3 are added and none for the 5 s spent in the panel.
        g.wait(3000);
        EXPECT_EQ(m.timeCount(n), counted + 3);
        // A restart that put its clock in another level's field would show up here.
        for (int other = 1; other <= 16; ++other) {
            if (other == n) continue;
            EXPECT_FALSE(m.level_clock_running(other)) << other;
        }
        m.scoreFunc(n);
        EXPECT_FALSE(m.level_clock_running(n)) << "the score method stops the clock that runs";
    }
}

// Closing the panel while a remote package is on its way starts the clock;
// the arrival starts it again: one clock counts.
TEST(OptionsPanel, RemoteLevelKeepsOneClockWhenThePackageArrivesAfterAClose) {
    ShellGame g;
    g.to_title();
    g.choose_level(5);
    g.open_options();
    g.tap("shell.optionsPanel.closeOp");
    g.shell().start_level_clock(5);
    // Two clocks left running would bring the count to 8 in these 4 s.
    g.wait(4000);
    EXPECT_EQ(g.shell().timeCount(5), 4);
}

TEST(OptionsPanel, EachOpeningPassesOneInterstitialCheckpoint) {
    ShellGame g;
    g.to_title();
    g.choose_level(1);
    g.log().clear();
    g.open_options();
    EXPECT_EQ(g.count("adverts interstitial_ready"), 1);
    EXPECT_EQ(g.count("adverts load_interstitial"), 1);
    g.tap("shell.optionsPanel.closeOp");
    g.wait(600);
    // The first opening found no advert ready and asked for one to load; this makes the second
    // take the other branch and show it. The log isn't cleared in between, so 2 ready checks mean
    // one per opening.
    g.game.services().adverts->ready = true;
    g.open_options();
    EXPECT_EQ(g.count("adverts interstitial_ready"), 2);
    EXPECT_EQ(g.count("adverts show_interstitial"), 1);
}

TEST(OptionsPanel, MainMenuStopsSoundsAndGoesToTheTitleWithTheClockStopped) {
    ShellGame g;
    g.to_title();
    g.choose_level(2);
    g.open_options();
    g.log().clear();
    g.tap("shell.optionsPanel.menuBtn");
    EXPECT_EQ(g.screen(), "playPage");
    EXPECT_FALSE(g.at("shell.stopPanel").visible);
    // The order matters: a stop that came after the title's play would silence the music just
    // started.
    EXPECT_EQ(g.log().lines().front(), "sound stop_all");
    EXPECT_EQ(g.count("sound play bgSound 2147483647"), 1) << "the title starts the music again";
    g.wait(5000);
    EXPECT_FALSE(g.shell().level_clock_running(2));
    EXPECT_EQ(g.count("adverts set_units"), 0) << "the adverts are set up once per run";
}

TEST(OptionsPanel, LevelSelectButtonLeavesMusicPlayingAndClockStopped) {
    ShellGame g;
    g.to_title();
    g.choose_level(3);
    g.open_options();
    g.log().clear();
    g.tap("shell.optionsPanel.levelSelectBtn");
    EXPECT_EQ(g.screen(), "levelpage");
    EXPECT_FALSE(g.at("shell.stopPanel").visible);
    // Neither a stop nor a play may be logged, unlike the way out through the main menu.
    EXPECT_EQ(g.count("sound"), 0);
    EXPECT_FALSE(g.shell().level_clock_running(3));
}

TEST(Mute, StaysAcrossAReturnToTheTitleAndUnmuteRestartsTheMusic) {
    ShellGame g;
    g.to_title();
    g.choose_level(1);
    g.open_options();
    g.log().clear();
    g.tap("shell.optionsPanel.sound");
    EXPECT_EQ(g.at("shell.optionsPanel.sound").current_frame(), 2);
    EXPECT_TRUE(g.shell().pauseSoundVar);
    EXPECT_TRUE(g.shell().soundVar);
    EXPECT_EQ(g.count("sound stop_all"), 1);

    g.tap("shell.optionsPanel.menuBtn");
    ASSERT_EQ(g.screen(), "playPage");
    EXPECT_EQ(g.count("sound play"), 0) << "the title starts no music while muted";
    // Leaving the app and coming back is a second way for music to restart, so mute has to hold
    // there too.
    g.runtime().deactivate();
    g.runtime().activate();
    EXPECT_EQ(g.count("sound play"), 0) << "nor does the app's activation";

    g.choose_level(1);
    g.open_options();
    EXPECT_EQ(g.at("shell.optionsPanel.sound").current_frame(), 2) << "the panel shows the muted look again";
    g.log().clear();
    g.tap("shell.optionsPanel.sound");
    EXPECT_EQ(g.at("shell.optionsPanel.sound").current_frame(), 1);
    EXPECT_FALSE(g.shell().pauseSoundVar);
    EXPECT_FALSE(g.shell().soundVar);
    ASSERT_EQ(g.log().lines().size(), 1u);
    // rfind from position 0 matches only at the start of the line, so whatever follows the loop
    // count is left open.
    EXPECT_EQ(g.log().lines()[0].rfind("sound play bgSound 2147483647", 0), 0u) << g.log().lines()[0];
    EXPECT_EQ(g.shell().bgSoundChannel, 2) << "the channel of the loop just started";
}

TEST(Walkthrough, OpensTheAddressOfLevOrTheLevelItShares) {
    // Indexed by level, with entry 0 as filler. Levels 9 and 11 open level 7's address, 10 and 12
    // level 8's: for n = 9, opens[9] is 7.
    const int opens[17] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 7, 8, 7, 8, 13, 14, 15, 16};
    for (int n = 1; n <= 16; ++n) {
        shell_test::TempDir dir;
        dir.write_store({{"selectCnt", 16}});
        ShellGame g(dir.path());
        g.to_title();
        g.choose_level(n);
        g.open_options();
        g.log().clear();
        g.tap("shell.optionsPanel.walk_mc");
        std::string want = "browser open " + std::string(shell::settings::walkthrough.at(opens[n]));
        // The whole log is compared, so the tap may cause no other logged call, such as a sound.
        EXPECT_EQ(g.log().lines(), std::vector<std::string>{want}) << "level " << n;
        EXPECT_EQ(g.at("shell.optionsPanel").y, 350) << "the panel stays open";
        EXPECT_FALSE(g.shell().level_clock_running(n));
    }
}

TEST(Walkthrough, SettingsHoldTwelveDistinctAddresses) {
    std::set<std::string_view> seen;
    // Levels 9 to 12 are left out because they share the addresses of 7 and 8.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16}) {
        EXPECT_FALSE(shell::settings::walkthrough.at(n).empty()) << n;
        seen.insert(shell::settings::walkthrough.at(n));
    }
    // A set drops duplicates, so a size of 12 means that no two of these levels have the same
    // address.
    EXPECT_EQ(seen.size(), 12u);
}

}  // namespace
