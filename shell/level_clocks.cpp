// Level clocks and level scores.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "runtime/runtime.h"
#include "shell/mainclass.h"
#include "shell/time_text.h"

namespace shell {

namespace {

constexpr double tick_ms = 1000;

// The remote levels whose score method runs the save first. A built-in
// level's score method never does: levels that save at their end do it in
// their own level-end sequence.
constexpr std::array remote_levels_saving_before_score = {5, 6, 7, 9, 11, 13, 14, 15};
static_assert(std::ranges::all_of(remote_levels_saving_before_score, is_remote_level),
              "a row of the remote levels' saves names no remote level");

bool saves_before_score(int n) {
    return std::ranges::find(remote_levels_saving_before_score, n) != remote_levels_saving_before_score.end();
}

// 50000 / seconds * 100 in double precision, cut toward zero; no time gives 0.
int level_score(int seconds) {
    if (seconds <= 0) return 0;
    return static_cast<int>(std::trunc(50000.0 / seconds * 100));
}

}  // namespace

void Mainclass::timerFunc(int n) {
    int& count = timeCount(n);
    if (count < std::numeric_limits<int>::max()) ++count;
    min(n) = two_digit_text(count / 60);
    sec(n) = two_digit_text(count % 60);
}

void Mainclass::scoreFunc(int n) {
    if (saves_before_score(n)) incFunc();
    stop_level_clock(n);
    gameScore(n) = level_score(timeCount(n));
}

void Mainclass::start_level_clock(int n) {
    // Under the open options panel the level is paused: a level that starts
    // in the moment after the panel opened gets its clock when it closes.
    if (options_open_) return;
    stop_level_clock(n);
    tId(n) = rt::current().scheduler().set_interval(tick_ms, [this, n] { timerFunc(n); });
}

void Mainclass::stop_level_clock(int n) { rt::current().scheduler().clear(tId(n)); }

bool Mainclass::level_clock_running(int n) const {
    int id = tId_.at(n);
    return id != 0 && rt::current().scheduler().is_active(id);
}

}  // namespace shell
