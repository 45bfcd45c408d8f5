/*
 * Keeps virtual time and fires callbacks in due order. Tasks live in tasks_ by id, while queue_
 * holds their (due, seq, id) keys in firing order; the two must change together. Display frames
 * are not queued: advance compares the next frame's computed time with the head of the queue.
 */
#include "runtime/scheduler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace rt {

Scheduler::Scheduler(double fps) : fps_(fps > 0 ? fps : 30) {}

Micros Scheduler::frame_time(std::int64_t n) const {
    // Computed from the frame number instead of by adding a rounded period: at 30 fps frames 1, 2
    // and 3 fall at 33333, 66666 and 100000.
    return static_cast<Micros>(std::floor(static_cast<double>(n) * 1e6 / fps_));
}

int Scheduler::add_task(Micros delay, Micros period, std::function<void()> fn) {
    int id = next_id_++;
    Task t{now_ + delay, period, next_seq_++, std::move(fn)};
    queue_.insert({t.due, t.seq, id});
    tasks_.emplace(id, std::move(t));
    return id;
}

int Scheduler::set_interval(double ms, std::function<void()> fn) {
    // The minimum also keeps a clock's period from being 0, which marks a one-shot delay.
    Micros period = std::max<Micros>(1000, static_cast<Micros>(std::llround(ms * 1000)));
    return add_task(period, period, std::move(fn));
}

int Scheduler::set_timeout(double ms, std::function<void()> fn) {
    // A zero or negative delay fires on the next pass of advance, not inside this call.
    Micros delay = std::max<Micros>(0, static_cast<Micros>(std::llround(ms * 1000)));
    return add_task(delay, 0, std::move(fn));
}

void Scheduler::clear(int id) {
    auto it = tasks_.find(id);
    if (it == tasks_.end()) return;
    // The key is rebuilt from the task, so due and seq must match what was queued.
    queue_.erase({it->second.due, it->second.seq, id});
    tasks_.erase(it);
}

std::size_t Scheduler::pending_delays() const {
    std::size_t n = 0;
    for (const auto& [id, task] : tasks_) n += task.period == 0;
    return n;
}

Micros Scheduler::next_due() const {
    Micros frame = frame_time(frame_count_ + 1);
    if (queue_.empty()) return frame;
    return std::min(frame, std::get<0>(*queue_.begin()));
}

void Scheduler::advance_ms(double ms) {
    // Beyond 2^53 a double no longer holds every microsecond, and converting
    // an infinite or out-of-range value to an integer is undefined.
    constexpr double max_span_us = 9007199254740992.0;
    const double us = ms * 1000;
    // Written as a negated comparison so that NaN fails it too.
    if (!(std::fabs(us) <= max_span_us))
        throw std::domain_error("cannot advance the clock by " + std::to_string(ms) + " ms");
    advance(static_cast<Micros>(us));
}

// Clocks and delays due at the same instant as a display frame fire first,
// so that what a delay starts is shown by that frame.
void Scheduler::advance(Micros us) {
    const Micros target = now_ + std::max<Micros>(0, us);
    while (true) {
        Micros frame = frame_time(frame_count_ + 1);
        bool task_first = !queue_.empty() && std::get<0>(*queue_.begin()) <= frame;
        Micros due = task_first ? std::get<0>(*queue_.begin()) : frame;
        if (due > target) break;
        // The clock stands at the event's own time during its callback, so delays set there count
        // from that moment and can still fire in this call if due by target.
        now_ = std::max(now_, due);
        if (task_first) {
            auto [t_due, seq, id] = *queue_.begin();
            queue_.erase(queue_.begin());
            auto it = tasks_.find(id);
            // A copy, because the callback may clear its own id and destroy the stored function.
            std::function<void()> fn = it->second.fn;
            if (it->second.period > 0) {
                // Counted from the due time, and queued before the callback so that it can cancel
                // itself. The fresh seq puts it behind tasks already waiting for the same instant.
                it->second.due = t_due + it->second.period;
                it->second.seq = next_seq_++;
                queue_.insert({it->second.due, it->second.seq, id});
            } else {
                tasks_.erase(it);
            }
            fn();
        } else {
            ++frame_count_;
            if (on_frame_) on_frame_();
        }
    }
    now_ = target;
}

}  // namespace rt
