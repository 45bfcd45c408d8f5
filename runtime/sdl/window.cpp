/*
 * Checks whether a display can be opened, and runs the game in an SDL window until its frame loop
 * ends. Start-up goes through font, video, window, renderer and the optional frame log; a step
 * that fails prints its reason to stderr and returns 1, and what was already made is released on
 * the way out. The loop then works through a clock that hands SDL's events to the input and a
 * presenter that draws the frames.
 */
#include <iostream>
#include <memory>
#include <string>

#include <SDL.h>

#include "runtime/sdl/desktop.h"
#include "runtime/sdl/desktop_session.h"
#include "runtime/sdl/font_file.h"
#include "runtime/sdl/frame_log.h"
#include "runtime/sdl/frame_loop.h"
#include "runtime/sdl/pointer_router.h"
#include "runtime/sdl/text_cache.h"
#include "runtime/sdl/window_input.h"
#include "runtime/sdl/window_presenter.h"

namespace rt::sdl {

namespace {

// SDL's video subsystem for as long as the window lives.
struct VideoSubsystem {
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    ~VideoSubsystem() {
        // SDL counts the starts of each subsystem, so a successful one needs exactly one quit and
        // a failed one none.
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

struct WindowFree {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererFree {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// A variable set to an empty text counts as unset.
bool env_set(const char* name) {
    const char* value = SDL_getenv(name);
    return value && *value;
}

}  // namespace

std::string missing_display() {
    // A driver chosen by hand needs neither variable and is taken as it is, even "dummy", which is
    // refused below when SDL fell back on it.
    if (env_set("SDL_VIDEODRIVER")) return {};
    if (!env_set("DISPLAY") && !env_set("WAYLAND_DISPLAY")) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    // The variables may name a display that does not answer, so video is really started here, and
    // stopped again on return.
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
    // Declared before the window and the renderer, so that it is destroyed after them: renderer,
    // window, then video.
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
    // Without a session the screen is kept awake.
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
        // Clock and presenter keep references to the input, and the presenter also to the texts,
        // so those must be declared first to outlive them.
        PointerRouter router(runtime, session);
        WindowInput input(runtime, router, window.get());
        WallClock clock(input);
        WindowPresenter presenter(runtime, options, window.get(), renderer.get(), texts, input, frame_log);
        run_frame_loop(runtime, clock, presenter);
    }
    return 0;
}

}  // namespace rt::sdl
