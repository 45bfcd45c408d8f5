// Runs the game itself in a real SDL window (on the display in $DISPLAY):
// waits for the title, clicks Play through SDL's event queue and checks that
// the window then shows level select with its level buttons.
#include <cstdio>
#include <iostream>
#include <string>

#include <SDL.h>

#include "app/game.h"
#include "runtime/recording_services.h"
#include "runtime/sdl/desktop.h"
#include "tests/sdl/smoke/window_player.h"

namespace {

// Scales the stage point to the renderer's output size, so a window of any size can be probed:
// with an output twice as wide as the stage, x 10 reads column 20. Alpha is masked off to compare
// with a picture's colour; a failed read gives 0xffffffff, which no masked pixel can equal.
unsigned pixel_at_stage(rt::Runtime& runtime, SDL_Renderer* renderer, double x, double y) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Rect r{static_cast<int>(x * w / runtime.stage().width()), static_cast<int>(y * h / runtime.stage().height()), 1, 1};
    Uint32 p = 0;
    if (SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4) != 0) return 0xffffffff;
    return p & 0xffffff;
}

// Returns 0 on success, 1 when the check fails, or the window loop's own status when that is not
// zero.
int run() {
    rt::ServiceLog log;
    rt::Services base;
    base.store = std::make_shared<rt::RecordingStoreService>(log);  // leaves the player's progress alone
    rt::sdl::DesktopServices desktop = rt::sdl::make_desktop_services(base, "https://store.example/app");
    app::Game game(app::GameOptions{}, desktop.services);
    rt::Runtime& runtime = game.runtime();
    rt::Clip& shell = game.root();

    std::string why = "the window closed before the check ended";
    bool passed = false, clicked = false;
    // Bounds the wait in both phases below: passed stays false, so quitting here ends in failure
    // with this reason.
    runtime.scheduler().set_timeout(20000, [&] {
        why = "level select did not show within 20 s";
        desktop.services.app->quit();
    });

    rt::sdl::WindowOptions options;
    options.title = "escape game window smoke test";
    options.session = desktop.session;
    // Returning false ends the window loop, true waits for another frame; clicked divides the
    // title phase from the level select phase.
    options.after_frame = [&](rt::Runtime& rt, SDL_Renderer* renderer) {
        if (!clicked && shell.current_label() == "playPage") {
            rt::Clip* play = smoke::find_named(shell, "play_btn");
            if (!play || !play->picture()) {
                why = "the title has no play_btn picture";
                return false;
            }
            rt::Rect b = play->visible_bounds();
            // Samples three stage units in from the left and bottom edges, inside the button.
            unsigned seen = pixel_at_stage(rt, renderer, b.x + 3, b.y + b.h - 3);
            if (seen != play->picture()->color) {
                char text[100];
                std::snprintf(text, sizeof text, "the title shows %06x where play_btn (%06x) stands", seen,
                              play->picture()->color);
                why = text;
                return false;
            }
            smoke::push_click(SDL_RenderGetWindow(renderer), rt, b.x + b.w / 2, b.y + b.h / 2);
            // Keeps later frames that still show the title from queueing a second click.
            clicked = true;
            return true;
        }
        if (clicked && shell.current_label() == "levelpage") {
            // Every level button inside the stage shows its own look.
            int checked = 0;
            for (int n = 1; n <= 16; ++n) {
                rt::Clip* button = smoke::find_named(shell, "levl" + std::to_string(n));
                if (!button || !button->picture()) continue;
                rt::Rect b = button->visible_bounds();
                // A button partly off the stage is skipped, as its sampled corner may have no
                // pixel in the window.
                if (b.x < 0 || b.y < 0 || b.x + b.w > rt.stage().width() || b.y + b.h > rt.stage().height()) continue;
                unsigned seen = pixel_at_stage(rt, renderer, b.x + 3, b.y + 3);
                // One mismatch drops this frame's count, and the next drawn frame starts again
                // from the first button.
                if (seen != button->picture()->color) return true;  // the strip may still be on its way in
                ++checked;
            }
            passed = checked > 0;
            if (!passed) why = "level select shows no level button";
            // Ends the loop on success only; with no button checked, the window stays open for
            // another try until the timeout.
            return !passed;
        }
        return true;
    };
    int status = rt::sdl::run_window(runtime, options);
    if (status != 0) return status;
    if (!passed) {
        std::cerr << "game window smoke test failed: " << why << "\n";
        return 1;
    }
    std::cout << "game window smoke test passed: Play clicked on the title, level select shown\n";
    return 0;
}

}  // namespace

int main() {
    // The game and desktop services are locals of run, so they are destroyed before SDL_Quit.
    int status = run();
    SDL_Quit();
    return status;
}
