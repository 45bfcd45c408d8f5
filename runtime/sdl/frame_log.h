#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "runtime/scheduler.h"

namespace rt::sdl {

// The window's log of the frames it shows, one line each, space-separated:
//   the wall time in microseconds since the log opened, when the frame was on screen;
//   the display frame shown;
//   the microseconds its drawing and showing took;
//   the microseconds the loop's thread waited for a core, runnable but not
//   running, between the previous frame shown and the start of this one's
//   drawing (the kernel's run-queue wait; -1 where it does not tell).
// A frame drawn late after a long wait for a core was late for the
// machine's sake, not the loop's.
class FrameLog {
public:
    // Opens (truncates) the file; false when it cannot be written.
    bool open(const std::string& path, Micros now);
    bool is_open() const { return out_.is_open(); }
    void drawing(Micros now);
    void shown(Micros now, std::int64_t frame);

private:
    std::ofstream out_;
    Micros start_ = 0;
    Micros draw_from_ = 0;
    std::int64_t queued_ns_at_shown_ = -1;
    std::int64_t queued_ns_at_draw_ = -1;
};

}  // namespace rt::sdl
