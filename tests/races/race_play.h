#pragma once

// What the quick-press tests share: a play-through script played line by
// line on the headless game, presses made the way a player makes them (at a
// clip's centre, through hit testing), the test for "something is still
// pending", and the invariants that must hold once the pending steps ran out.

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/script_player.h"
#include "engine/level.h"
#include "shell/mainclass.h"

namespace races {

// The lines of a script under the source tree ("tests/scripts/level1/playthrough.script").
std::vector<std::string> script_lines(const std::string& relative_path);

// A script played on a game one line at a time.
class ScriptRun {
public:
    ScriptRun(app::Game& game, std::vector<std::string> lines);

    // Plays the next line (comments and blank lines play as nothing).
    // Throws std::runtime_error naming the line when it does not hold.
    void step();
    bool done() const { return next_ >= lines_.size(); }
    // 1-based number of the line played last (0 before the first).
    std::size_t line_number() const { return next_; }
    const std::string& line(std::size_t number) const { return lines_.at(number - 1); }
    // Plays one more line out of its place (a move made again); throws as step() does.
    void replay(std::size_t number);
    // Plays the lines that follow and only read the state (expect, dump,
    // comments), so that a press made next comes where the script acts next.
    void play_checks();
    // After extra presses and waits the level's clock counted more seconds
    // than the script foresaw: its checks of the escape page's score then
    // check that the score shown is the one the shell's count gives.
    void set_time_shifted() { time_shifted_ = true; }
    // Plays lines until `stop` holds after one; false when the script ended first.
    bool play_until(const std::function<bool()>& stop);
    // Plays the rest; "" when every line held, else "line N: CODE: message".
    std::string play_rest();

private:
    std::vector<std::string> lines_;
    std::ostringstream printed_;  // what dump lines print; not read
    app::ScriptLines player_;
    std::size_t next_ = 0;
    bool time_shifted_ = false;
    app::Game& game_;
};

shell::Mainclass& shell_of(app::Game& game);
// The level being played, or nullptr (a remote level, or none).
engine::Level* level_of(app::Game& game);

// A delay, a tween or a playing timeline is pending. Display frames and the
// repeating level clocks do not count.
bool pending(app::Game& game);
// Advances time until nothing is pending, at most `limit_ms`.
void settle(app::Game& game, double limit_ms = 20000);

// The clip a press at its centre would reach, or nullptr when it is hidden,
// off the 1280x720 stage or covered there by another clip.
bool pressable(app::Game& game, rt::Clip& clip);
// Press and release at the clip's centre, through hit testing.
void tap(app::Game& game, rt::Clip& clip);
// Every clip a player could press now: visible, centre on the stage, topmost
// there, and listening for a press or a click. In display order.
std::vector<rt::Clip*> press_candidates(app::Game& game);
// A clip's place in the display tree, for messages ("shell.cont_mc.level1.stobj3").
using app::path_of;

// The invariants that hold whenever nothing is pending; "" when all hold:
// no two bar items drawn in one place; no item drawn in the bar that it does
// not hold; no blocker or cover up without its panel; the options panel and
// stopPanel agree; the escape page takes its presses; at most one level clock
// runs, and none on the escape page or while the options panel is open.
std::string invariant_faults(app::Game& game);

}  // namespace races
