#include "runtime/sdl/frame_loop.h"

#include <algorithm>

#include "runtime/sdl/stage_renderer.h"

namespace rt::sdl {

void run_frame_loop(Runtime& runtime, LoopClock& clock, FramePresenter& presenter) {
    Scheduler& game = runtime.scheduler();
    Micros last = clock.now();
    std::int64_t frame_looked_at = game.frames_run();
    std::uint64_t shown_look = 0;
    for (;;) {
        Micros due_in = game.next_due() - game.now() - (clock.now() - last);
        // Rounded up: waking a little late runs the frame, waking early only costs a turn.
        clock.wait(static_cast<int>(std::max<Micros>(0, (due_in + 999) / 1000)));

        Micros now = clock.now();
        Micros step = std::min(now - last, longest_step);
        last = now;
        // Half a microsecond keeps the conversion to and from milliseconds from losing one.
        runtime.advance_ms((static_cast<double>(step) + 0.5) / 1000.0);
        if (auto* net = runtime.services().network.get()) net->poll();

        if (presenter.quit_requested()) return;
        // The picture changes only in display frames: a turn that ran none
        // (a clock, an event) waits for the next. After a stall the game
        // runs the frames it missed at once and only the newest is drawn.
        if (game.frames_run() == frame_looked_at) continue;
        frame_looked_at = game.frames_run();

        presenter.frame_ran();
        if (!presenter.can_show()) continue;
        // A still screen is drawn once: the picture stays until something changes.
        LookHash look;
        add_stage_look(look, runtime.stage());
        presenter.add_look(look);
        bool redraw = presenter.take_redraw();
        if (!redraw && look.value() == shown_look) continue;
        shown_look = look.value();
        if (!presenter.present(frame_looked_at)) return;
    }
}

}  // namespace rt::sdl
