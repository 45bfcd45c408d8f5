#pragma once

#include <cstdint>

#include "runtime/runtime.h"
#include "runtime/sdl/look_hash.h"

namespace rt::sdl {

// Wall time that one turn of the loop may hand to the game at most: after a
// stall (a suspended machine, a debugger) the game resumes instead of
// racing through the missed frames.
inline constexpr Micros longest_step = 250'000;

// Where the loop reads the time and sleeps: the wall clock and SDL's event
// queue in the window, a virtual clock in tests.
class LoopClock {
public:
    virtual ~LoopClock() = default;
    virtual Micros now() = 0;
    // Sleeps up to `ms` milliseconds, less when input comes, and hands the
    // input that came to the game. 0 only takes what is already waiting.
    virtual void wait(int ms) = 0;
};

// What the loop shows its frames on: the window in the real game, a
// recording in tests.
class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    // The player closed the window or the game asked to quit.
    virtual bool quit_requested() = 0;
    // A display frame ran; called whether or not it will be drawn.
    virtual void frame_ran() = 0;
    // False while nothing can be seen (a minimised window).
    virtual bool can_show() = 0;
    // Adds what the picture depends on besides the stage (the output's size,
    // overlays). Called once per frame that may be drawn, before present().
    virtual void add_look(LookHash& look) = 0;
    // True once after what was shown was lost (an uncovered window), so that
    // the frame is drawn again even if it looks the same.
    virtual bool take_redraw() = 0;
    // Draws the stage and shows it as display frame `frame`; false ends the loop.
    virtual bool present(std::int64_t frame) = 0;
};

// Runs the game on `clock` until the presenter asks to quit. Each turn
// sleeps until the game's next frame, clock or delay is due (or input
// comes), brings the game up to the clock, and presents if that ran a
// display frame which changed the picture. Presenting in the turn that runs
// the frame shows every frame that changes something, whatever the phase of
// the clock; a still screen is presented once.
void run_frame_loop(Runtime& runtime, LoopClock& clock, FramePresenter& presenter);

}  // namespace rt::sdl
