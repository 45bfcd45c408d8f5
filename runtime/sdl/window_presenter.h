#pragma once

#include <cstdint>

#include <SDL.h>

#include "runtime/runtime.h"
#include "runtime/sdl/desktop.h"
#include "runtime/sdl/frame_log.h"
#include "runtime/sdl/frame_loop.h"
#include "runtime/sdl/text_cache.h"
#include "runtime/sdl/window_input.h"

namespace rt::sdl {

// Microseconds on SDL's high-resolution counter.
Micros wall_now();

// The wall clock, sleeping in SDL's event queue and handing its events to the window's input.
class WallClock : public LoopClock {
public:
    explicit WallClock(WindowInput& input) : input_(input) {}
    Micros now() override { return wall_now(); }
    void wait(int ms) override;

private:
    WindowInput& input_;
};

// Draws the stage and the session's overlays into the window, calls the
// options' after_frame and writes the frame log's lines.
class WindowPresenter : public FramePresenter {
public:
    WindowPresenter(Runtime& runtime, const WindowOptions& options, SDL_Window* window, SDL_Renderer* renderer,
                    TextCache& texts, WindowInput& input, FrameLog& frame_log)
        : runtime_(runtime), options_(options), window_(window), renderer_(renderer), texts_(texts), input_(input),
          frame_log_(frame_log) {}

    bool quit_requested() override;
    void frame_ran() override { input_.update_cursor(); }
    bool can_show() override { return !(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED); }
    void add_look(LookHash& look) override;
    bool take_redraw() override { return input_.take_redraw(); }
    bool present(std::int64_t frame) override;

private:
    Runtime& runtime_;
    const WindowOptions& options_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    TextCache& texts_;
    WindowInput& input_;
    FrameLog& frame_log_;
    // The output's size read for the look, used by the draw that follows.
    int out_w_ = 0, out_h_ = 0;
};

}  // namespace rt::sdl
