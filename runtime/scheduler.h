#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>

namespace rt {

using Micros = std::int64_t;

// Virtual time on one thread. Display frames, repeating clocks and one-shot
// delays are fired in time order, one callback at a time; events due at the
// same instant fire in the order they were scheduled. Time is kept in whole
// microseconds and display frame n falls at n * 1e6 / fps (rounded down), so
// a rate that does not divide a second never drifts.
class Scheduler {
public:
    explicit Scheduler(double fps = 30);

    Micros now() const { return now_; }
    double fps() const { return fps_; }
    std::int64_t frames_run() const { return frame_count_; }

    // A repeating clock of `ms` milliseconds (at least 1); returns its id (> 0).
    int set_interval(double ms, std::function<void()> fn);
    // A one-shot delay; returns its id (> 0).
    int set_timeout(double ms, std::function<void()> fn);
    // Cancels a clock or a delay. 0, a finished delay or an unknown id does nothing.
    void clear(int id);
    bool is_active(int id) const { return tasks_.count(id) != 0; }
    // One-shot delays not yet fired (display frames and repeating clocks aside).
    std::size_t pending_delays() const;

    // What runs on each display frame (the runtime's frame step).
    void set_frame_handler(std::function<void()> fn) { on_frame_ = std::move(fn); }

    // Fires everything due up to now + us and leaves the clock there.
    void advance(Micros us);
    // The same in milliseconds, cut to whole microseconds. A span that is not
    // finite or exceeds 2^53 microseconds (285 years) has no meaning on this
    // clock and throws std::domain_error.
    void advance_ms(double ms);
    // Time of the next due event (display frame, clock or delay).
    Micros next_due() const;

private:
    struct Task {
        Micros due;
        Micros period;  // 0 for a one-shot delay
        std::uint64_t seq;
        std::function<void()> fn;
    };
    Micros frame_time(std::int64_t n) const;
    int add_task(Micros delay, Micros period, std::function<void()> fn);

    double fps_;
    Micros now_ = 0;
    std::int64_t frame_count_ = 0;
    std::function<void()> on_frame_;
    int next_id_ = 1;
    std::uint64_t next_seq_ = 0;
    std::map<int, Task> tasks_;
    // Due order: (due, seq) -> id.
    std::set<std::tuple<Micros, std::uint64_t, int>> queue_;
};

}  // namespace rt
