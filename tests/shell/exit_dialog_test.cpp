/*
 * Follows the quit dialog from the Back key to its two buttons. Back makes it visible, opaque and
 * puts it in place; No fades it out, then hides it and moves it to y 1700; Yes stops the sounds
 * and quits. The dialog belongs to the shell, so it works on any screen tried here.
 */
#include "shell_fixture.h"

using shell_test::ShellGame;

namespace {

rt::Clip& dialog(ShellGame& g) { return g.at("shell.gamesClose_mc"); }

// Visibility, alpha and y are checked together because the end of a fade changes all three.
void expect_shown(ShellGame& g) {
    EXPECT_TRUE(dialog(g).visible);
    EXPECT_EQ(dialog(g).alpha, 1);
    EXPECT_DOUBLE_EQ(dialog(g).y, 380.35);
}

TEST(ExitDialog, BackKeyShowsItAndNoFadesItAway) {
    ShellGame g;
    g.to_title();
    EXPECT_FALSE(dialog(g).visible);
    g.runtime().key_back();
    expect_shown(g);
    EXPECT_EQ(g.count("app back_default"), 0) << "the key's own action is prevented";

    g.tap("shell.gamesClose_mc.no_btn");
    // Part of the way through the fade: half transparent but still visible. By 750 ms it is over.
    g.wait(350);
    EXPECT_GT(dialog(g).alpha, 0);
    EXPECT_LT(dialog(g).alpha, 1);
    EXPECT_TRUE(dialog(g).visible);
    g.wait(400);
    EXPECT_EQ(dialog(g).alpha, 0);
    EXPECT_FALSE(dialog(g).visible);
    EXPECT_EQ(dialog(g).y, 1700);

    g.runtime().key_back();
    expect_shown(g);
}

// A Back press during the fade shows the dialog, and the fade's end must not hide it.
TEST(ExitDialog, BackKeyDuringTheFadeKeepsTheDialogShown) {
    ShellGame g;
    g.to_title();
    g.runtime().key_back();
    g.tap("shell.gamesClose_mc.no_btn");
    g.wait(300);
    g.runtime().key_back();
    // Longer than the rest of the fade, so a leftover ending would have hidden the dialog by now.
    g.wait(1000);
    expect_shown(g);
}

TEST(ExitDialog, WorksOnEveryScreenAndOverTheOpenOptionsPanel) {
    ShellGame g;
    g.runtime().key_back();  // preloader
    expect_shown(g);
    g.tap("shell.gamesClose_mc.no_btn");
    g.to_title();
    EXPECT_FALSE(dialog(g).visible) << "the dialog persists across screens";
    g.choose_level(1);
    g.tap("shell.options");
    g.wait(600);
    g.runtime().key_back();
    expect_shown(g);
    g.tap("shell.gamesClose_mc.no_btn");
    g.wait(800);
    EXPECT_FALSE(dialog(g).visible);
    g.tap("shell.optionsPanel.closeOp");
}

TEST(ExitDialog, YesStopsSoundsAndQuits) {
    ShellGame g;
    g.to_title();
    g.runtime().key_back();
    g.log().clear();
    g.tap("shell.gamesClose_mc.yes_btn");
    // The whole log is compared, so the sounds must stop before the quit.
    EXPECT_EQ(g.log().lines(), (std::vector<std::string>{"sound stop_all", "app quit"}));
    EXPECT_TRUE(g.game.services().app->quit_requested());
}

}  // namespace
