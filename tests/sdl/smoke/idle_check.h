#pragma once

// The verdict of the idle window tests, decided on what the process did,
// not on the wall clock: a still screen must not be drawn again, and the
// loop must sleep between display frames. The CPU time the process used is
// divided by the display frames the game ran, so that a loaded machine,
// which only gives the process less of a core, cannot push an idle window
// over the bound, while a loop that spins takes a whole frame's time of CPU
// per frame whenever it has a core.
#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace smoke {

// CPU seconds of the whole process, every thread (SDL's audio one too).
inline double cpu_seconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

// What the window did while idle: from the start to the end of the span.
struct IdleSpan {
    double cpu_seconds = 0;
    std::int64_t frames_run = 0;
    int frames_drawn = 0;
};

// Prints the span's figures; 0 when the window drew nothing and used at
// most `max_cpu_ms` of CPU per display frame, else 1 saying why.
inline int idle_verdict(const std::string& what, const IdleSpan& span, double max_cpu_ms) {
    const double per_frame_ms = span.frames_run > 0 ? 1000 * span.cpu_seconds / static_cast<double>(span.frames_run) : 0;
    std::printf("idle %s: %lld display frames run, %d of them drawn; %.3f ms of CPU per frame (%.1f ms in all)\n",
                what.c_str(), static_cast<long long>(span.frames_run), span.frames_drawn, per_frame_ms,
                1000 * span.cpu_seconds);
    if (span.frames_run == 0) {
        std::fprintf(stderr, "idle test failed: the game ran no display frame\n");
        return 1;
    }
    if (span.frames_drawn != 0) {
        std::fprintf(stderr, "idle test failed: a still screen was drawn again\n");
        return 1;
    }
    if (per_frame_ms > max_cpu_ms) {
        std::fprintf(stderr, "idle test failed: more than %.1f ms of CPU per display frame\n", max_cpu_ms);
        return 1;
    }
    return 0;
}

}  // namespace smoke
