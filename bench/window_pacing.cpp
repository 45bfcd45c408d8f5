// Measures the window's pacing on the wall clock: runs the game in a real
// SDL window (on the display in $DISPLAY), clicks Play, then moves the
// level-select strip with its arrows twenty times, each move a one-second
// tween, and reads the window's frame log. Prints
//
//   - the machine's load before and after;
//   - how many of each move's display frames were shown;
//   - the gaps between the moments the loop began drawing consecutive
//     frames of a move, and between the moments they were on screen
//     (those add how long each frame took to draw, which on a shared
//     machine varies with the load), against one display frame (33.3 ms);
//   - the same gaps without those next to a frame for which the loop's
//     thread waited more than 1.5 ms for a core, and how long it waited.
//
// A report, not a test: it exits 0 whatever the figures, and 1 only when
// it could not measure (no window, or the strip never made its moves).
// Whether the loop shows every frame it should is decided in virtual time
// by tests/sdl/frame_loop_test.cpp.
//
//   window_pacing LOG     writes the frame log to LOG
#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "tests/sdl/smoke/window_player.h"

namespace {

// The strip opens on its last page; five moves reach level 1's and five go
// back. Twice over: a loop that loses frames to the phase between its own
// clock and the game's loses them ever more often as the two drift apart
// in the first minutes, so later moves show it more surely.
constexpr int moves_each_way = 5;
constexpr std::size_t move_count = 4 * moves_each_way;
constexpr double gap_tolerance_us = 3000;
constexpr std::int64_t disturbing_wait_us = 1500;

struct Shown {
    std::int64_t wall_us;    // when it was on screen
    std::int64_t frame;
    std::int64_t draw_us;    // how long drawing and showing it took
    std::int64_t waited_us;  // for a core before it was drawn; -1: unknown
};

std::vector<Shown> read_frame_log(const std::string& path) {
    std::vector<Shown> shown;
    std::ifstream in(path);
    Shown s{};
    while (in >> s.wall_us >> s.frame >> s.draw_us >> s.waited_us) shown.push_back(s);
    return shown;
}

// The machine's load averages and how many cores it has.
void print_load(const char* when) {
    std::ifstream in("/proc/loadavg");
    double one = 0, five = 0, fifteen = 0;
    in >> one >> five >> fifteen;
    std::printf("load %s: %.2f %.2f %.2f (1, 5, 15 min) on %d cores\n", when, one, five, fifteen, SDL_GetCPUCount());
}

void print_gaps(const char* what, std::vector<double> gaps, double frame_us) {
    if (gaps.empty()) {
        std::printf("gaps %s: none\n", what);
        return;
    }
    std::size_t within = 0, doubled = 0;
    for (double g : gaps) {
        within += std::abs(g - frame_us) <= gap_tolerance_us;
        doubled += g > 1.5 * frame_us;
    }
    std::sort(gaps.begin(), gaps.end());
    auto at = [&](double share) { return gaps[static_cast<std::size_t>(share * static_cast<double>(gaps.size() - 1))] / 1000; };
    std::printf("gaps %s: %zu, %.1f%% within %.1f +- %.0f ms, %zu of two frames or more; "
                "min %.1f, median %.1f, 99th %.1f, max %.1f ms\n",
                what, gaps.size(), 100.0 * static_cast<double>(within) / static_cast<double>(gaps.size()),
                frame_us / 1000, gap_tolerance_us / 1000, doubled, gaps.front() / 1000, at(0.5), at(0.99),
                gaps.back() / 1000);
}

// The runs of consecutive display frames in which the strip's x changed.
std::vector<std::vector<std::int64_t>> moves_of(const std::map<std::int64_t, double>& x_after) {
    std::vector<std::vector<std::int64_t>> moves;
    for (auto it = std::next(x_after.begin(), x_after.empty() ? 0 : 1); it != x_after.end(); ++it) {
        auto before = std::prev(it);
        if (before->first != it->first - 1 || before->second == it->second) continue;
        if (moves.empty() || moves.back().back() != it->first - 1) moves.emplace_back();
        moves.back().push_back(it->first);
    }
    return moves;
}

int run(const std::string& log_path) {
    smoke::WindowPlayer player;
    player.options().frame_log = log_path;
    rt::Runtime& runtime = player.runtime();
    std::string why = "the window closed before the check ended";
    player.give_up_after(60000, &why, "the strip did not make its moves within 60 s");

    // The strip's x after each display frame, from the first arrow click on.
    std::map<std::int64_t, double> x_after;
    bool probing = false;
    runtime.stage().add_listener(rt::events::enter_frame, &x_after, "probe", [&](rt::Event&) {
        rt::Clip* strip = smoke::find_named(player.shell(), "comlevel");
        // This runs first in a frame: what it sees is the previous frame's outcome.
        if (probing && strip) x_after[runtime.scheduler().frames_run() - 1] = strip->x;
    });

    auto on_level_select = [&] { return player.shell().current_label() == "levelpage"; };
    player.click_when([&] { return player.shell().current_label() == "playPage"; }, "play_btn");
    // An arrow is clicked once the strip has rested on a page for 300 ms.
    double rest_x = NAN;
    int rest_polls = 0;
    auto strip_resting = [&] {
        rt::Clip* strip = smoke::find_named(player.shell(), "comlevel");
        if (!on_level_select() || !strip) return false;
        rest_polls = strip->x == rest_x ? rest_polls + 1 : 0;
        rest_x = strip->x;
        return rest_polls >= 6;
    };
    for (std::size_t i = 0; i < move_count; ++i)
        player.click_when(
            [&] {
                if (!strip_resting()) return false;
                rest_polls = 0;
                probing = true;
                return true;
            },
            i / moves_each_way % 2 == 0 ? "nextlevel" : "prevlevel");
    player.then([&] {
        if (!strip_resting()) return false;
        player.quit();
        return true;
    });

    print_load("before");
    if (player.run() != 0) return 1;
    if (!player.all_done()) {
        std::cerr << "window pacing: not measured: " << why << "\n";
        return 1;
    }

    std::vector<Shown> shown = read_frame_log(log_path);
    std::map<std::int64_t, const Shown*> shown_at;  // display frame -> its line
    for (const Shown& s : shown) shown_at[s.frame] = &s;
    std::vector<std::vector<std::int64_t>> strip_moves = moves_of(x_after);

    std::printf("%zu frames in the log, %zu strip moves seen of %zu clicked\nframes shown per move:", shown.size(),
                strip_moves.size(), move_count);
    std::vector<double> drawn_gaps, shown_gaps, undisturbed_gaps;
    std::size_t whole_moves = 0, waits_known = 0, disturbed = 0;
    std::int64_t waited_us = 0, longest_wait_us = 0;
    for (const auto& move : strip_moves) {
        std::size_t seen = 0;
        const Shown* previous = nullptr;
        for (std::int64_t frame : move) {
            auto it = shown_at.find(frame);
            if (it == shown_at.end()) continue;
            ++seen;
            const Shown& s = *it->second;
            if (s.waited_us >= 0) {
                ++waits_known;
                waited_us += s.waited_us;
                longest_wait_us = std::max(longest_wait_us, s.waited_us);
                disturbed += s.waited_us > disturbing_wait_us;
            }
            if (previous) {
                const double drawn = static_cast<double>((s.wall_us - s.draw_us) - (previous->wall_us - previous->draw_us));
                drawn_gaps.push_back(drawn);
                shown_gaps.push_back(static_cast<double>(s.wall_us - previous->wall_us));
                if (std::max(previous->waited_us, s.waited_us) <= disturbing_wait_us) undisturbed_gaps.push_back(drawn);
            }
            previous = &s;
        }
        std::printf(" %zu/%zu", seen, move.size());
        whole_moves += seen == move.size();
    }
    std::printf("\n%zu of %zu moves shown whole\n", whole_moves, strip_moves.size());
    const double frame_us = 1e6 / runtime.scheduler().fps();
    print_gaps("between draws", drawn_gaps, frame_us);
    print_gaps("between frames shown", shown_gaps, frame_us);
    print_gaps("between draws, none next to a wait for a core over 1.5 ms", undisturbed_gaps, frame_us);
    if (waits_known > 0)
        std::printf("waits for a core before drawing: %.1f ms in all, %zu of %zu frames over 1.5 ms, longest %.1f ms\n",
                    static_cast<double>(waited_us) / 1000, disturbed, waits_known,
                    static_cast<double>(longest_wait_us) / 1000);
    else
        std::printf("waits for a core: not told by this kernel\n");
    print_load("after");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: window_pacing LOG\n";
        return 2;
    }
    int status = run(argv[1]);
    SDL_Quit();
    return status;
}
