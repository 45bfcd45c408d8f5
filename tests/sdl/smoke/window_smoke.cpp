// Runs the demo room in a real SDL window (on the display in $DISPLAY) and
// checks what the window shows.
//
//   window_smoke               clicks the door through SDL's event queue
//                              and sees the window's picture change
//   window_smoke --idle S [--max-cpu-ms MS]
//                              leaves the window idle for S seconds of game
//                              time; fails if it draws or uses more than MS
//                              of CPU per display frame (idle_check.h)
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include <SDL.h>

#include "runtime/recording_services.h"
#include "runtime/runtime.h"
#include "runtime/sdl/desktop.h"
#include "tests/sdl/smoke/idle_check.h"

namespace {

constexpr unsigned door_color = 0x804020;
constexpr unsigned banner_color = 0xe8e8e8;

// The window's pixel at a stage point, read from the frame about to be shown.
unsigned pixel_at_stage(rt::Runtime& runtime, SDL_Renderer* renderer, double x, double y) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Rect r{static_cast<int>(x * w / runtime.stage().width()), static_cast<int>(y * h / runtime.stage().height()), 1, 1};
    Uint32 p = 0;
    if (SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4) != 0) return 0xffffffff;
    return p & 0xffffff;
}

void push_button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus());
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// Everything SDL-backed lives here, so it is gone before SDL_Quit.
int run(double idle_seconds, double max_cpu_ms) {
    auto library = std::make_shared<rt::AssetLibrary>();
    library->load_directory(std::filesystem::path(ESCAPE_TEST_FIXTURES) / "demo");
    rt::RecordingServices recording;
    rt::sdl::DesktopServices desktop = rt::sdl::make_desktop_services(recording.services(), "https://store.example/app");
    rt::Runtime runtime(library, desktop.services);
    rt::ClipPtr room = runtime.create("DemoRoom", "room");
    runtime.stage().add_child(room);
    room->child("door").add_listener(rt::events::click, &runtime, "open",
                                     [&](rt::Event&) { room->goto_and_stop("vault"); });
    desktop.services.adverts->show_banner();

    rt::sdl::WindowOptions options;
    options.title = "escape window smoke test";
    options.session = desktop.session;

    bool passed = false;
    std::string why = "the window closed before the check ended";
    int frame = 0;
    smoke::IdleSpan idle_from, idle_to;
    bool clicked = false;

    if (idle_seconds > 0) {
        // Measured from one second in, past start-up; the game's own quit closes the window.
        // Copied into the delays, which outlive this block.
        auto read = [&] { return smoke::IdleSpan{smoke::cpu_seconds(), runtime.scheduler().frames_run(), frame}; };
        runtime.scheduler().set_timeout(1000, [&, read] { idle_from = read(); });
        runtime.scheduler().set_timeout(1000 + idle_seconds * 1000, [&, read] {
            idle_to = read();
            desktop.services.app->quit();
        });
        options.after_frame = [&](rt::Runtime&, SDL_Renderer*) {
            ++frame;
            return true;
        };
    } else {
        options.after_frame = [&](rt::Runtime& rt, SDL_Renderer* renderer) {
            ++frame;
            if (!clicked) {
                unsigned door = pixel_at_stage(rt, renderer, 205, 105);
                unsigned banner = pixel_at_stage(rt, renderer, rt.stage().width() / 2, rt.stage().height() - 2);
                if (door != door_color || banner != banner_color) {
                    char text[120];
                    std::snprintf(text, sizeof text, "before the click: door %06x, banner %06x", door, banner);
                    why = text;
                    return false;
                }
                // A click on the door's centre, in window coordinates.
                int w = 0, h = 0;
                SDL_GetWindowSize(SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus(), &w, &h);
                if (w == 0) SDL_GetRendererOutputSize(renderer, &w, &h);
                int x = static_cast<int>(240 * w / rt.stage().width()), y = static_cast<int>(170 * h / rt.stage().height());
                push_button(SDL_MOUSEBUTTONDOWN, x, y);
                push_button(SDL_MOUSEBUTTONUP, x, y);
                clicked = true;
                // Gives up if the click never gets through.
                rt.scheduler().set_timeout(10000, [&] {
                    why = "the click changed nothing within 10 s";
                    desktop.services.app->quit();
                });
                return true;
            }
            if (room->current_frame() == 2) {
                unsigned spot = pixel_at_stage(rt, renderer, 205, 105);
                passed = spot != door_color;
                if (!passed) why = "the room moved on but the window still shows the door";
                return false;
            }
            return true;
        };
    }

    int status = rt::sdl::run_window(runtime, options);
    if (status != 0) return status;
    if (idle_seconds > 0)
        return smoke::idle_verdict("demo room", {idle_to.cpu_seconds - idle_from.cpu_seconds,
                                                 idle_to.frames_run - idle_from.frames_run,
                                                 idle_to.frames_drawn - idle_from.frames_drawn},
                                   max_cpu_ms);
    if (!passed) {
        std::cerr << "window smoke test failed: " << why << "\n";
        return 1;
    }
    std::cout << "window smoke test passed: the click on the door reached the room and the window changed\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    double idle_seconds = 0, max_cpu_ms = 1000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--idle") == 0) idle_seconds = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--max-cpu-ms") == 0) max_cpu_ms = std::atof(argv[i + 1]);
    }

    int status = run(idle_seconds, max_cpu_ms);
    // Releases what SDL's subsystems keep for the process (its D-Bus link).
    SDL_Quit();
    return status;
}
