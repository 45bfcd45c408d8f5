/*
 * Connects the frame loop to SDL: time and events come in through the clock, finished frames go
 * out through the presenter. For each frame add_look must run before present, which draws at the
 * size stored there.
 */
#include "runtime/sdl/window_presenter.h"

#include "runtime/sdl/desktop_session.h"
#include "runtime/sdl/frame.h"

namespace rt::sdl {

Micros wall_now() {
    static const Uint64 rate = SDL_GetPerformanceFrequency();
    Uint64 t = SDL_GetPerformanceCounter();
    // Whole seconds and the rest are scaled apart, as t * 1'000'000 would overflow 64 bits: at a
    // rate of 1 GHz after about five hours.
    return static_cast<Micros>(t / rate * 1'000'000 + t % rate * 1'000'000 / rate);
}

void WallClock::wait(int ms) {
    SDL_Event event;
    // An event ends the sleep before `ms` is over.
    if (SDL_WaitEventTimeout(&event, ms)) {
        input_.handle(event);
        while (SDL_PollEvent(&event)) input_.handle(event);
    }
}

bool WindowPresenter::quit_requested() {
    return input_.quit_requested() || (options_.session && options_.session->quit_requested());
}

void WindowPresenter::add_look(LookHash& look) {
    SDL_GetRendererOutputSize(renderer_, &out_w_, &out_h_);
    look.add(static_cast<std::uint64_t>(out_w_)).add(static_cast<std::uint64_t>(out_h_));
    if (options_.session) options_.session->add_look(look);
}

bool WindowPresenter::present(std::int64_t frame) {
    frame_log_.drawing(wall_now());
    render_frame(renderer_, texts_, runtime_.stage(), out_w_, out_h_, options_.session.get());
    // Runs before the frame is presented, while its pixels can still be read back; on false this
    // frame is still shown.
    bool keep_on = !options_.after_frame || options_.after_frame(runtime_, renderer_);
    SDL_RenderPresent(renderer_);
    frame_log_.shown(wall_now(), frame);
    return keep_on;
}

}  // namespace rt::sdl
