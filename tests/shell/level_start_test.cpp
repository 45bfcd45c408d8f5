/*
 * Checks what happens between choosing a level and having it run. Ten milliseconds after the game
 * screen shows, a local level is created, stored in bgClip and placed in the container; a remote
 * one shows the loader instead and leaves bgClip alone.
 */
#include "shell_fixture.h"

using shell_test::ShellGame;
using shell_test::StandInLevel;

namespace {

TEST(LevelStart, LocalLevelIsANewObjectOfItsClassOnTopOfTheContainer) {
    ShellGame g;
    g.to_title();
    // Done step by step, since the test has to look at the game screen before the 10 ms are over.
    g.tap("shell.play_btn");
    g.show_level_button(4);
    g.tap("shell.coml.comlevel.levl4");
    ASSERT_EQ(g.screen(), "addlevel");
    rt::ClipPtr before = g.shell().bgClip;
    g.wait(9);
    EXPECT_EQ(g.shell().bgClip, before) << "the level starts 10 ms after the game screen shows";
    g.wait(1);
    rt::Clip& container = g.at("shell.cont_mc");
    ASSERT_EQ(container.children().size(), 1u);
    EXPECT_EQ(container.children().back(), g.shell().bgClip);
    EXPECT_EQ(g.shell().bgClip->class_name(), "level4");
    EXPECT_TRUE(g.shell().bgClip->on_stage());
    EXPECT_FALSE(g.at("shell.loader_mc").visible);
    EXPECT_FALSE(g.at("shell.ophide").visible);
    EXPECT_FALSE(g.at("shell.stopPanel").visible);
    EXPECT_TRUE(g.at("shell.options").visible);
}

TEST(LevelStart, ReplayingALevelGivesASeparateObjectWithNoProgress) {
    ShellGame g;
    g.to_title();
    g.choose_level(2);
    StandInLevel* first = &g.level();
    EXPECT_TRUE(first->started);
    g.wait(5000);
    first->win();
    g.choose_level(2);
    StandInLevel* second = &g.level();
    EXPECT_NE(first, second);
    EXPECT_EQ(second->number, 2);
    EXPECT_TRUE(second->started);
    // Winning stopped the first clock, so a running one must come from the replay.
    EXPECT_TRUE(g.shell().level_clock_running(2)) << "the replay's start routine starts the clock";
}

// The level object's first frame script already reaches the shell's bgClip.
TEST(LevelStart, CurrentLevelIsSetBeforeTheLevelRunsAnyScript) {
    // Its first frame script notes whether bgClip already points to it. If bgClip were set only
    // after the level had run, the flag would stay false.
    struct Probe : rt::Clip {
        void constructed() override {
            add_frame_script(1, [this] { saw_itself = shell::main().bgClip.get() == this; });
        }
        bool saw_itself = false;
    };
    app::GameOptions o;
    o.extra_classes = [](rt::ClassRegistry& c) {
        shell_test::register_stand_in_levels(c);
        c.add("level3", [] { return std::make_shared<Probe>(); });
    };
    app::Game game(o);
    auto& m = dynamic_cast<shell::Mainclass&>(game.root());
    // Past the preloader; the menus are then skipped by setting lev and jumping to the game
    // screen.
    game.wait_ms(4334);
    m.lev = 3;
    m.goto_and_stop("addlevel");
    game.wait_ms(20);
    auto* probe = dynamic_cast<Probe*>(m.bgClip.get());
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->saw_itself);
}

TEST(LevelStart, RemoteLevelShowsTheLoaderAndLeavesTheCurrentLevel) {
    ShellGame g;
    g.to_title();
    // A local level comes first, so that there is a current level for the remote one to leave in
    // place.
    g.choose_level(3);
    rt::ClipPtr level3 = g.shell().bgClip;
    g.open_options();
    g.tap("shell.optionsPanel.levelSelectBtn");
    g.choose_level(7);
    EXPECT_EQ(g.shell().bgClip, level3);
    EXPECT_TRUE(g.at("shell.loader_mc").visible);
    EXPECT_FALSE(g.at("shell.ophide").visible);
    EXPECT_FALSE(g.at("shell.stopPanel").visible);
}

}  // namespace
