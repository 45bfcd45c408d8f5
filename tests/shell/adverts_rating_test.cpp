/*
 * Drives the shell with recording services and checks which advert and rating calls it makes, and
 * when. A test usually brings the game to a screen, clears the log, does one thing, and then
 * either counts a line or compares the whole log, which also proves that nothing else was called.
 */
#include "shell/build_settings.h"
#include "shell_fixture.h"

using shell_test::ShellGame;

namespace {

TEST(Adverts, SetUpOnTheFirstTitleOnly) {
    ShellGame g;
    g.wait(4300);
    // Nothing yet at 4300 ms, which ties the set-up to the title rather than to the start of the
    // game.
    EXPECT_EQ(g.count("adverts"), 0);
    g.to_title();
    std::string units = "adverts set_units " + std::string(shell::settings::banner_unit) + " " +
                        std::string(shell::settings::interstitial_unit);
    EXPECT_EQ(g.count(units), 1);
    EXPECT_EQ(g.count("adverts show_banner"), 1);
    EXPECT_EQ(g.count("rating create \"\" \"Rate This App\" \"If you like this app, please rate it!\" \"Rate Now\" "
                      "\"Ask Me Later\" \"Don't ask again\" 0 6 0"),
              1);
    EXPECT_TRUE(g.shell().adCallVar);

    // Into a level and back to the title through the options panel. The log is not cleared, so a
    // repeated set-up would raise the counts to 2.
    g.choose_level(1);
    g.open_options();
    g.tap("shell.optionsPanel.menuBtn");
    ASSERT_EQ(g.screen(), "playPage");
    EXPECT_EQ(g.count("adverts set_units"), 1);
    EXPECT_EQ(g.count("adverts show_banner"), 1);
    EXPECT_EQ(g.count("rating create"), 1);
}

TEST(Adverts, ActivationHookOnlyOnArm) {
    for (const char* arch : {"ARM", "x86"}) {
        SCOPED_TRACE(arch);
        ShellGame g;
        // Replaced before the title is reached, so the shell finds this architecture from then on.
        g.runtime().services().app = std::make_shared<rt::RecordingApp>(g.log(), arch);
        g.to_title();
        g.log().clear();
        g.runtime().activate();
        bool arm = std::string(arch) == "ARM";
        EXPECT_EQ(g.count("rating on_app_activated"), arm ? 1 : 0);
        EXPECT_EQ(g.count("app keep_awake on"), arm ? 1 : 0);
        EXPECT_EQ(g.count("sound play bgSound"), 1) << "the music answers activation on every device";
    }
}

TEST(Adverts, CheckpointLoadsWhenNoneIsReadyAndShowsOnceLoaded) {
    ShellGame g;
    g.to_title();
    g.log().clear();
    g.shell().interAdFun();
    EXPECT_EQ(g.log().lines(),
              (std::vector<std::string>{"adverts interstitial_ready no", "adverts load_interstitial"}));
    // The call above only asked for a load. With the advert marked ready, the same call shows it
    // and loads nothing.
    g.game.services().adverts->ready = true;
    g.log().clear();
    g.shell().interAdFun();
    EXPECT_EQ(g.log().lines(),
              (std::vector<std::string>{"adverts interstitial_ready yes", "adverts show_interstitial"}));
}

TEST(Rating, ButtonShowsThePromptOnlyWhileNotRated) {
    ShellGame g;
    g.to_title();
    g.log().clear();
    g.tap("shell.Rate_mc");
    EXPECT_EQ(g.log().lines(), std::vector<std::string>{"rating show \"Rate This App\" \"Please rate my app!\""});
    // Once the service reports the app as rated, the same button must stay silent.
    g.game.services().rating->rated_ = true;
    g.log().clear();
    g.tap("shell.Rate_mc");
    EXPECT_EQ(g.count("rating show"), 0);
}

TEST(Rating, EscapePageButtonShowsThePrompt) {
    ShellGame g;
    g.to_title();
    g.choose_level(1);
    g.wait(2000);
    // Winning leads to the escape page, which has a rating button under the same path as the
    // title's.
    g.level().win();
    g.log().clear();
    g.tap("shell.Rate_mc");
    EXPECT_EQ(g.count("rating show \"Rate This App\" \"Please rate my app!\""), 1);
}

}  // namespace
