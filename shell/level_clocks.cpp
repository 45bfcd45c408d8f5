// Level clocks and level scores.

#include <array>
#include <cmath>
#include <limits>

#include "runtime/runtime.h"
#include "shell/mainclass.h"
#include "shell/time_text.h"

namespace shell {

namespace {

constexpr double tick_ms = 1000;

// Levels whose score method runs the save first.
constexpr std::array<bool, level_count + 1> saves_before_score = {
    false,                       // (unused)
    false, false, false, false,  // 1-4: levels 2 and 3 save in their own level-end sequence
    true,  true,  true,          // 5, 6, 7
    false,                       // 8
    true,                        // 9
    false,                       // 10
    true,                        // 11
    false,                       // 12
    true,  true,  true,          // 13, 14, 15
    false,                       // 16
};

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
    if (saves_before_score.at(n)) incFunc();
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
