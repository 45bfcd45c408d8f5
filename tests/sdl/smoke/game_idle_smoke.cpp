// Runs the game in a real SDL window (on the display in $DISPLAY), walks to
// a screen with clicks through SDL's event queue and leaves it idle for
// four seconds of game time: the window must draw nothing and use little
// CPU per display frame (tests/sdl/smoke/idle_check.h says why).
//
//   game_idle_smoke SCREEN MAX_CPU_MS    SCREEN: title or level1_hub; fails
//                                        above MAX_CPU_MS of CPU per frame
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include <SDL.h>

#include "tests/sdl/smoke/idle_check.h"
#include "tests/sdl/smoke/window_player.h"

namespace {

constexpr double settle_ms = 1000;  // past the screen's arrival and its first draws
constexpr double idle_ms = 4000;

int run(const std::string& screen, double max_cpu_ms) {
    smoke::WindowPlayer player;
    rt::Clip& shell = player.shell();
    std::string why = "the window closed before the check ended";
    player.give_up_after(40000, &why, screen + " was not reached within 40 s");

    auto on = [&](const char* label) { return [&shell, label] { return shell.current_label() == label; }; };
    auto strip_x = [&] {
        rt::Clip* strip = smoke::find_named(shell, "comlevel");
        return strip ? strip->x : 0.0;
    };
    constexpr double level1_page_x = 60;
    double last_x = NAN;  // the strip's x at the previous poll
    if (screen == "level1_hub") {
        player.click_when(on("playPage"), "play_btn");
        // Back toward level 1 page by page, each click once the strip rests on a page.
        player.then([&] {
            if (shell.current_label() != "levelpage") return false;
            double x = strip_x();
            bool resting = x == last_x;
            last_x = x;
            if (x == level1_page_x) return true;
            if (resting)
                if (rt::Clip* arrow = smoke::find_named(shell, "nextlevel")) {
                    smoke::push_click_on(player.window(), player.runtime(), *arrow);
                    last_x = NAN;
                }
            return false;
        });
        player.click_when([&] { return strip_x() == level1_page_x; }, "levl1");
        player.then([&] {
            rt::Clip* level = player.game().current_level();
            return level && level->current_label() == "bg1";
        });
    } else if (screen == "title") {
        player.then(on("playPage"));
    } else {
        std::cerr << "unknown screen " << screen << "\n";
        return 2;
    }

    // What the process used and the frames run and drawn: at the start and the end of the idle span.
    smoke::IdleSpan from, to;
    bool measured = false;
    auto read = [&] {
        return smoke::IdleSpan{smoke::cpu_seconds(), player.runtime().scheduler().frames_run(), player.frames_drawn()};
    };
    player.then([&] {
        player.runtime().scheduler().set_timeout(settle_ms, [&] { from = read(); });
        player.runtime().scheduler().set_timeout(settle_ms + idle_ms, [&] {
            to = read();
            measured = true;
            player.quit();
        });
        return true;
    });

    int status = player.run();
    if (status != 0) return status;
    if (!player.all_done() || !measured) {
        std::cerr << "idle test failed: " << why << "\n";
        return 1;
    }
    return smoke::idle_verdict("on " + screen, {to.cpu_seconds - from.cpu_seconds, to.frames_run - from.frames_run,
                                                to.frames_drawn - from.frames_drawn},
                               max_cpu_ms);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: game_idle_smoke title|level1_hub MAX_CPU_MS\n";
        return 2;
    }
    int status = run(argv[1], std::atof(argv[2]));
    SDL_Quit();
    return status;
}
