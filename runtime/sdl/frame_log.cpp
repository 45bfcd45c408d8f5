#include "runtime/sdl/frame_log.h"

namespace rt::sdl {

namespace {

// Nanoseconds the calling thread has spent runnable but off the CPU, or -1.
std::int64_t run_queue_wait_ns() {
    std::ifstream in("/proc/thread-self/schedstat");
    std::int64_t on_cpu = 0, waiting = -1;
    in >> on_cpu >> waiting;
    return in ? waiting : -1;
}

}  // namespace

bool FrameLog::open(const std::string& path, Micros now) {
    out_.open(path, std::ios::trunc);
    start_ = now;
    queued_ns_at_shown_ = run_queue_wait_ns();
    return out_.is_open();
}

void FrameLog::drawing(Micros now) {
    if (!is_open()) return;
    draw_from_ = now;
    queued_ns_at_draw_ = run_queue_wait_ns();
}

void FrameLog::shown(Micros now, std::int64_t frame) {
    if (!is_open()) return;
    const bool known = queued_ns_at_shown_ >= 0 && queued_ns_at_draw_ >= 0;
    const std::int64_t waited_us = known ? (queued_ns_at_draw_ - queued_ns_at_shown_) / 1000 : -1;
    // Flushed each line, so that the log is whole however the game ends.
    out_ << now - start_ << ' ' << frame << ' ' << now - draw_from_ << ' ' << waited_us << std::endl;
    queued_ns_at_shown_ = run_queue_wait_ns();
}

}  // namespace rt::sdl
