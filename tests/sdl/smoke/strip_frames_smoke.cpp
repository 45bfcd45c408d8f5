// Runs the game in a real SDL window (on the display in $DISPLAY), clicks
// Play, then moves the level-select strip with its arrows twenty times, each
// move a one-second tween, and reads the window's frame log:
//
//   - every display frame in which the strip moved was shown;
//   - at least 99 % of the gaps between the frames of a move lie within
//     3 ms of one display frame (33.3 ms at 30 fps), measured where the loop
//     starts drawing each frame.
//
// The gaps between the moments the frames were shown are printed as well.
// They add how long each frame took to draw, which on a shared machine
// varies with the load (a software GL driver's threads wait for cores), so
// the bound is kept on what the loop itself decides: when it draws.
// A gap next to a frame for which the loop's thread waited more than 1.5 ms
// for a core (the log's run-queue wait) tells of the machine, not the loop,
// and is left out; where that leaves out more than a fifth of the gaps the
// machine is too busy to time anything, and the test is skipped.
//
//   strip_frames_smoke LOG     writes the frame log to LOG; exit status 77
//                              when skipped
#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>

#include "tests/sdl/smoke/window_player.h"

namespace {

// The strip opens on its last page; five moves reach level 1's and five go
// back. Twice over: a loop that loses frames to the phase between its own
// clock and the game's loses them ever more often as the two drift apart
// in the first minutes, so more moves later on catch it more surely.
constexpr int moves_each_way = 5;
constexpr std::size_t move_count = 4 * moves_each_way;
constexpr double gap_tolerance_us = 3000;
constexpr double gaps_within_wanted = 0.99;
constexpr std::int64_t disturbing_wait_us = 1500;
constexpr double most_left_out = 0.2;
constexpr int skipped_status = 77;

struct Shown {
    std::int64_t wall_us;  // when it was on screen
    std::int64_t frame;
    std::int64_t draw_us;  // how long drawing and showing it took
    std::int64_t waited_us;  // for a core before it was drawn; -1: unknown
};

std::vector<Shown> read_frame_log(const std::string& path) {
    std::vector<Shown> shown;
    std::ifstream in(path);
    Shown s{};
    while (in >> s.wall_us >> s.frame >> s.draw_us >> s.waited_us) shown.push_back(s);
    return shown;
}

struct GapFigures {
    std::vector<double> gaps_us;
    double share_within = 0;
    std::size_t doubled = 0;
};

GapFigures figures_of(std::vector<double> gaps, double frame_us) {
    GapFigures f;
    std::size_t within = 0;
    for (double g : gaps) {
        within += std::abs(g - frame_us) <= gap_tolerance_us;
        f.doubled += g > 1.5 * frame_us;
    }
    std::sort(gaps.begin(), gaps.end());
    f.share_within = gaps.empty() ? 0 : static_cast<double>(within) / static_cast<double>(gaps.size());
    f.gaps_us = std::move(gaps);
    return f;
}

void print(const char* what, const GapFigures& f, double frame_us) {
    const std::vector<double>& g = f.gaps_us;
    if (g.empty()) return;
    std::printf("gaps %s: %zu, %.1f%% within %.1f +- %.0f ms, %zu of two frames or more; min %.1f, median %.1f, "
                "max %.1f ms\n",
                what, g.size(), 100 * f.share_within, frame_us / 1000, gap_tolerance_us / 1000, f.doubled,
                g.front() / 1000, g[g.size() / 2] / 1000, g.back() / 1000);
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

    int status = player.run();
    if (status != 0) return status;
    if (!player.all_done()) {
        std::cerr << "strip frames test failed: " << why << "\n";
        return 1;
    }

    std::vector<Shown> shown = read_frame_log(log_path);
    std::map<std::int64_t, const Shown*> shown_at;  // display frame -> its line
    for (const Shown& s : shown) shown_at[s.frame] = &s;
    std::vector<std::vector<std::int64_t>> strip_moves = moves_of(x_after);

    bool passed = strip_moves.size() == move_count;
    std::printf("%zu frames in the log, %zu strip moves\nframes shown per move:", shown.size(), strip_moves.size());
    std::vector<double> drawn_gaps, shown_gaps;
    std::size_t left_out = 0;
    for (const auto& move : strip_moves) {
        int seen = 0;
        const Shown* previous = nullptr;
        for (std::int64_t frame : move) {
            auto it = shown_at.find(frame);
            if (it == shown_at.end()) continue;
            ++seen;
            const Shown& s = *it->second;
            if (previous && std::max(previous->waited_us, s.waited_us) > disturbing_wait_us) {
                ++left_out;
            } else if (previous) {
                shown_gaps.push_back(static_cast<double>(s.wall_us - previous->wall_us));
                drawn_gaps.push_back(
                    static_cast<double>((s.wall_us - s.draw_us) - (previous->wall_us - previous->draw_us)));
            }
            previous = &s;
        }
        std::printf(" %d/%zu", seen, move.size());
        passed = passed && seen == static_cast<int>(move.size()) && move.size() >= 30;
    }
    std::printf("\n%zu gaps left out, next to a frame for which the loop waited for a core\n", left_out);
    const double frame_us = 1e6 / runtime.scheduler().fps();
    GapFigures drawn = figures_of(drawn_gaps, frame_us), on_screen = figures_of(shown_gaps, frame_us);
    print("between draws", drawn, frame_us);
    print("between frames shown", on_screen, frame_us);
    if (passed && left_out > most_left_out * static_cast<double>(left_out + drawn_gaps.size())) {
        std::cout << "strip frames test skipped: the machine is too busy to time the window\n";
        return skipped_status;
    }
    passed = passed && drawn.share_within >= gaps_within_wanted;
    if (!passed) {
        std::cerr << "strip frames test failed: wanted " << move_count
                  << " moves, each frame of each shown, and 99% of gaps within 3 ms of a frame\n";
        return 1;
    }
    std::cout << "strip frames test passed\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: strip_frames_smoke LOG\n";
        return 2;
    }
    int status = run(argv[1]);
    SDL_Quit();
    return status;
}
