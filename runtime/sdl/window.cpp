#include <algorithm>
#include <iostream>
#include <memory>
#include <string>

#include <SDL.h>

#include "runtime/sdl/desktop.h"
#include "runtime/sdl/desktop_session.h"
#include "runtime/sdl/font_file.h"
#include "runtime/sdl/look_hash.h"
#include "runtime/sdl/stage_renderer.h"
#include "runtime/sdl/frame.h"
#include "runtime/sdl/frame_log.h"
#include "runtime/sdl/pointer_router.h"
#include "runtime/sdl/text_cache.h"
#include "runtime/sdl/window_input.h"

namespace rt::sdl {

namespace {

// Wall time that one turn of the loop may hand to the game at most: after a
// stall (a suspended machine, a debugger) the game resumes instead of
// racing through the missed frames.
constexpr Micros longest_step = 250'000;

Micros wall_now() {
    static const Uint64 rate = SDL_GetPerformanceFrequency();
    Uint64 t = SDL_GetPerformanceCounter();
    return static_cast<Micros>(t / rate * 1'000'000 + t % rate * 1'000'000 / rate);
}

// SDL's video subsystem for as long as the window lives.
struct VideoSubsystem {
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    ~VideoSubsystem() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

struct WindowFree {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererFree {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

bool env_set(const char* name) {
    const char* value = SDL_getenv(name);
    return value && *value;
}

}  // namespace

std::string missing_display() {
    if (env_set("SDL_VIDEODRIVER")) return {};
    if (!env_set("DISPLAY") && !env_set("WAYLAND_DISPLAY")) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    VideoSubsystem video;
    if (!video.ok) return SDL_GetError();
    // The drivers SDL falls back on when it opens no display.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") return "SDL could open no display";
    return {};
}

int run_window(Runtime& runtime, const WindowOptions& options) {
    std::string error;
    std::string font = find_font_file(default_font_family, error);
    if (font.empty()) {
        std::cerr << options.program_name << ": " << error << "\n";
        return 1;
    }
    VideoSubsystem video;
    if (!video.ok) {
        std::cerr << options.program_name << ": cannot start the display: " << SDL_GetError() << "\n";
        return 1;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::unique_ptr<SDL_Window, WindowFree> window(SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height, flags));
    if (!window) {
        std::cerr << options.program_name << ": cannot open the window: " << SDL_GetError() << "\n";
        return 1;
    }
    // No vsync: the loop paces itself, sleeping until the next frame is due,
    // which also holds where vsync does not block (virtual displays).
    std::unique_ptr<SDL_Renderer, RendererFree> renderer(SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer) {
        std::cerr << options.program_name << ": cannot draw in the window: " << SDL_GetError() << "\n";
        return 1;
    }

    DesktopSession* session = options.session.get();
    if (!session || session->keep_awake())
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();

    FrameLog frame_log;
    if (!options.frame_log.empty()) {
        if (!frame_log.open(options.frame_log, wall_now())) {
            std::cerr << options.program_name << ": cannot write the frame log " << options.frame_log << "\n";
            return 1;
        }
    }

    {
        // The texts' textures and the cursors belong to the renderer and window: they go first.
        TextCache texts(renderer.get(), font);
        if (!texts.usable(error)) {
            std::cerr << options.program_name << ": " << error << "\n";
            return 1;
        }
        PointerRouter router(runtime, session);
        WindowInput input(runtime, router, window.get());

        // One turn of the loop sleeps until the game's next frame, clock or
        // delay is due (or an event comes), brings the game up to the wall
        // time, and draws if that ran a display frame which changed the
        // picture. Drawing in the turn that runs the frame shows every frame
        // that changes something, whatever the phase of the wall clock.
        Scheduler& clock = runtime.scheduler();
        Micros last = wall_now();
        std::int64_t frame_looked_at = clock.frames_run();
        std::uint64_t shown_look = 0;
        bool running = true;
        while (running) {
            Micros due_in = clock.next_due() - clock.now() - (wall_now() - last);
            // Rounded up: waking a little late runs the frame, waking early only costs a turn.
            int wait_ms = static_cast<int>(std::max<Micros>(0, (due_in + 999) / 1000));
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, wait_ms)) {
                input.handle(event);
                while (SDL_PollEvent(&event)) input.handle(event);
            }

            Micros now = wall_now();
            Micros step = std::min(now - last, longest_step);
            last = now;
            // Half a microsecond keeps the conversion to and from milliseconds from losing one.
            runtime.advance_ms((static_cast<double>(step) + 0.5) / 1000.0);
            if (auto* net = runtime.services().network.get()) net->poll();

            if (input.quit_requested() || (session && session->quit_requested())) break;
            // The picture changes only in display frames: a turn that ran none
            // (a clock, an event) waits for the next. After a stall the game
            // runs the frames it missed at once and only the newest is drawn.
            if (clock.frames_run() == frame_looked_at) continue;
            frame_looked_at = clock.frames_run();

            input.update_cursor();
            if (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) continue;
            int out_w = 0, out_h = 0;
            SDL_GetRendererOutputSize(renderer.get(), &out_w, &out_h);
            // A still screen is drawn once: the picture stays until something changes.
            LookHash look;
            look.add(static_cast<std::uint64_t>(out_w)).add(static_cast<std::uint64_t>(out_h));
            add_stage_look(look, runtime.stage());
            if (session) session->add_look(look);
            bool redraw = input.take_redraw();
            if (!redraw && look.value() == shown_look) continue;
            shown_look = look.value();
            frame_log.drawing(wall_now());
            render_frame(renderer.get(), texts, runtime.stage(), out_w, out_h, session);
            if (options.after_frame && !options.after_frame(runtime, renderer.get())) running = false;
            SDL_RenderPresent(renderer.get());
            frame_log.shown(wall_now(), frame_looked_at);
        }
    }
    return 0;
}

}  // namespace rt::sdl
