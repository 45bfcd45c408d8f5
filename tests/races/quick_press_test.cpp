// Presses made while a step is still pending, each at the moment a
// play-through script leaves open: the script is played up to that moment,
// the press is made as a player makes it, and the rest of the script must
// still reach the escape page.
#include <gtest/gtest.h>

#include <string>

#include "engine/mini_puzzle.h"
#include "tests/common/param_name.h"
#include "tests/races/race_play.h"

namespace {

using races::ScriptRun;

std::string script_of(int level) { return "tests/scripts/level" + std::to_string(level) + "/playthrough.script"; }

// The puzzle of that class on the stage, once it is solved (its success
// delay pending), or nullptr.
const engine::MiniPuzzle* solved_puzzle(const rt::Clip& c, const std::string& class_name) {
    if (auto* p = dynamic_cast<const engine::MiniPuzzle*>(&c); p && c.class_name() == class_name && p->solved()) return p;
    for (const auto& k : c.children())
        if (const auto* p = solved_puzzle(*k, class_name)) return p;
    return nullptr;
}

// Turns the bar's pages forward until item n can be pressed; returns the
// pages turned.
int page_to(app::Game& game, engine::Level& level, int n) {
    int turned = 0;
    while (!races::pressable(game, level.item(n)) && turned < level.settings().last_page) {
        if (!races::pressable(game, level.child("next_inv"))) break;
        races::tap(game, level.child("next_inv"));
        ++turned;
    }
    return turned;
}

// An item whose examine panel is pressed open inside the success delay of
// the puzzle that uses the item up.
struct UsedUpWhileOpen {
    int level;
    const char* puzzle;
    int item;
    const char* close_button;  // path from the level
};

void PrintTo(const UsedUpWhileOpen& c, std::ostream* os) {
    *os << "level" << c.level << " " << c.puzzle << " item" << c.item;
}

class ItemUsedUpWhileItsPanelIsOpen : public ::testing::TestWithParam<UsedUpWhileOpen> {};

TEST_P(ItemUsedUpWhileItsPanelIsOpen, StaysRemovedAndTheLevelCanStillBeFinished) {
    const UsedUpWhileOpen& c = GetParam();
    app::Game game;
    ScriptRun run(game, races::script_lines(script_of(c.level)));
    ASSERT_TRUE(run.play_until([&] { return solved_puzzle(game.runtime().stage(), c.puzzle) != nullptr; }))
        << c.puzzle << " is never solved";
    run.play_checks();
    run.set_time_shifted();
    engine::Level& level = *races::level_of(game);
    ASSERT_TRUE(level.holds(c.item));
    const int pages = page_to(game, level, c.item);
    ASSERT_TRUE(races::pressable(game, level.item(c.item))) << "item " << c.item << " cannot be pressed";
    races::tap(game, level.item(c.item));
    ASSERT_TRUE(level.panelvar1) << "item " << c.item << " opened no panel";
    races::settle(game);
    ASSERT_FALSE(level.holds(c.item)) << "the success did not use the item up";

    races::tap(game, level.descendant(c.close_button));
    races::settle(game);
    EXPECT_FALSE(level.item(c.item).visible);
    EXPECT_EQ(races::invariant_faults(game), "");
    for (int i = 0; i < pages; ++i) races::tap(game, level.child("prev_inv"));

    EXPECT_EQ(run.play_rest(), "") << "after line " << run.line_number();
    EXPECT_EQ(game.root().current_label(), "escapepage");
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, ItemUsedUpWhileItsPanelIsOpen,
                         ::testing::Values(UsedUpWhileOpen{1, "sol2", 20, "panel5_mc.close5_mc"},
                                           UsedUpWhileOpen{2, "soll5", 1, "panel1_mc.close1_mc"},
                                           UsedUpWhileOpen{3, "puzzle5", 19, "panel4.close4"},
                                           UsedUpWhileOpen{4, "solu1", 1, "panel1_mc.close1_mc"},
                                           UsedUpWhileOpen{4, "solu3", 8, "panel8_mc.close8_mc"},
                                           UsedUpWhileOpen{4, "solu2", 9, "panel9_mc.close9_mc"}),
                         test_support::printed_name);

}  // namespace

namespace {

// The line number of the last move before the script's first
// "expect screen escapepage": the press after which the level ends by itself.
std::size_t last_move_before_the_end(const std::vector<std::string>& lines) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string code = app::ScriptLines::code_of(lines[i]);
        if (code == "expect screen escapepage") return last;
        if (!code.empty() && code.rfind("expect", 0) != 0 && code.rfind("wait", 0) != 0) last = i + 1;
    }
    return 0;
}

// Seconds on level n's clock when the script has played through.
int seconds_of_plain_play(int level) {
    app::Game game;
    ScriptRun run(game, races::script_lines(script_of(level)));
    EXPECT_EQ(run.play_rest(), "");
    return races::shell_of(game).timeCount(level);
}

struct OptionsBeforeTheEnd {
    int level;
    bool gap;  // the options button is still live after the last move
};

void PrintTo(const OptionsBeforeTheEnd& c, std::ostream* os) { *os << "level" << c.level; }

class OptionsOpenedBeforeTheLevelEnd : public ::testing::TestWithParam<OptionsBeforeTheEnd> {};

TEST_P(OptionsOpenedBeforeTheLevelEnd, TheEscapePageTakesItsPressesAndTheClockCountsOnce) {
    const OptionsBeforeTheEnd& c = GetParam();
    const int plain_seconds = seconds_of_plain_play(c.level);

    app::Game game;
    const auto lines = races::script_lines(script_of(c.level));
    const std::size_t last_move = last_move_before_the_end(lines);
    ASSERT_GT(last_move, 0u);
    ScriptRun run(game, lines);
    while (run.line_number() < last_move) run.step();
    shell::Mainclass& shell = races::shell_of(game);
    rt::Clip* options = shell.find_child("options");  // on the game screen only
    ASSERT_EQ(options && races::pressable(game, *options), c.gap);
    if (!c.gap) {
        EXPECT_EQ(shell.current_label(), "escapepage");
        return;
    }
    races::tap(game, *options);
    ASSERT_TRUE(shell.options_open());
    races::settle(game);

    ASSERT_EQ(shell.current_label(), "escapepage");
    EXPECT_FALSE(shell.child("stopPanel").visible);
    EXPECT_FALSE(shell.options_open());
    EXPECT_EQ(races::invariant_faults(game), "");
    // The clock stopped when the panel opened, a moment before the win:
    // the count is the plain play's or one second short of it, never more.
    EXPECT_LE(shell.timeCount(c.level), plain_seconds);
    EXPECT_GE(shell.timeCount(c.level), plain_seconds - 1);
    EXPECT_EQ(shell.child("levelscore_txt").text(), std::to_string(shell.gameScore(c.level)));

    races::tap(game, shell.child("nextbtnn"));
    EXPECT_EQ(shell.current_label(), "levelpage");
    EXPECT_EQ(races::invariant_faults(game), "");
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, OptionsOpenedBeforeTheLevelEnd,
                         ::testing::Values(OptionsBeforeTheEnd{1, true}, OptionsBeforeTheEnd{2, true},
                                           OptionsBeforeTheEnd{3, true}, OptionsBeforeTheEnd{4, false}),
                         test_support::printed_name);

// A remote level ends by sending the shell to its escape page itself; the
// options panel opened just before must not stay over that page either.
TEST(OptionsOpenedBeforeTheLevelEnd, RemoteLevel) {
    app::Game game;
    ScriptRun run(game, races::script_lines("tests/scripts/shell/remote_level.script"));
    ASSERT_TRUE(run.play_until([&] { return races::shell_of(game).options_open(); }));
    shell::Mainclass& shell = races::shell_of(game);
    ASSERT_EQ(shell.lev, 13);
    game.wait_ms(200);
    shell.goto_and_stop("escapepage");
    races::settle(game);
    EXPECT_FALSE(shell.child("stopPanel").visible);
    EXPECT_EQ(races::invariant_faults(game), "");
    races::tap(game, shell.child("nextbtnn"));
    EXPECT_EQ(shell.current_label(), "levelpage");
}

// A press on the panel's buttons while it slides out after a closing finds
// the panel closed: "close" starts no second clock, "main menu" leaves no
// restarted clock behind the title.
TEST(OptionsPanelSlidingOut, ItsButtonsNoLongerAct) {
    for (const char* late_button : {"closeOp", "menuBtn", "levelSelectBtn", "sound"}) {
        SCOPED_TRACE(late_button);
        app::Game game;
        ScriptRun run(game, races::script_lines(script_of(1)));
        ASSERT_TRUE(run.play_until([&] { return races::level_of(game) && races::level_of(game)->gamestart; }));
        shell::Mainclass& shell = races::shell_of(game);
        rt::Clip& panel = shell.child("optionsPanel");
        races::tap(game, shell.child("options"));
        races::settle(game);
        races::tap(game, panel.child("closeOp"));
        game.wait_ms(20);  // "close" leaves the stage first, after about 30 ms
        rt::Clip& late = panel.child(late_button);
        ASSERT_TRUE(races::pressable(game, late));
        races::tap(game, late);
        races::settle(game);
        EXPECT_EQ(shell.current_label(), "addlevel");
        EXPECT_TRUE(shell.level_clock_running(1));
        EXPECT_FALSE(shell.pauseSoundVar);
        EXPECT_EQ(races::invariant_faults(game), "");
    }
}

// The options panel opened in the 10 ms between the arrival on the game
// screen and the level's start: its blocker stays, the level's clock waits
// for the closing, which starts exactly one.
TEST(OptionsOpenedBeforeTheLevelStarts, KeepsItsBlockerAndTheClockStartsOnClosing) {
    app::Game game;
    ScriptRun run(game, races::script_lines(script_of(1)));
    shell::Mainclass& shell = races::shell_of(game);
    ASSERT_TRUE(run.play_until([&] { return shell.current_label() == "addlevel"; }));
    races::tap(game, shell.child("options"));
    races::settle(game);
    ASSERT_TRUE(races::level_of(game) && races::level_of(game)->gamestart);
    EXPECT_TRUE(shell.child("stopPanel").visible);
    EXPECT_FALSE(shell.level_clock_running(1));
    EXPECT_EQ(races::invariant_faults(game), "");
    races::tap(game, shell.child("optionsPanel").child("closeOp"));
    races::settle(game);
    EXPECT_TRUE(shell.level_clock_running(1));
    EXPECT_EQ(races::invariant_faults(game), "");
    run.set_time_shifted();
    EXPECT_EQ(run.play_rest(), "");
}

// An examine panel opened in the 10 ms between Back to the hub and the
// start routine's run keeps its blocker and the cover over the options button.
TEST(PanelOpenedBeforeTheStartRoutine, KeepsItsBlockerAndCover) {
    app::Game game;
    ScriptRun run(game, races::script_lines(script_of(1)));
    ASSERT_TRUE(run.play_until([&] { engine::Level* l = races::level_of(game); return l && l->holds(1) && l->holds(20); }));
    engine::Level& level = *races::level_of(game);
    races::settle(game);
    ASSERT_NE(level.scene(), "bg1");
    while (level.scene() != "bg1") races::tap(game, level.child("back_btn"));
    races::tap(game, level.item(1));  // before the hub's start routine runs
    ASSERT_TRUE(level.panelvar1);
    races::settle(game);
    EXPECT_TRUE(level.input_blocker().visible);
    EXPECT_TRUE(races::shell_of(game).child("ophide").visible);
    EXPECT_EQ(races::invariant_faults(game), "");
    races::tap(game, level.panel(1).child("close1_mc"));
    races::settle(game);
    EXPECT_FALSE(level.input_blocker().visible);
    EXPECT_FALSE(races::shell_of(game).child("ophide").visible);
}

}  // namespace
