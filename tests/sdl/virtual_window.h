#pragma once

// The window's frame loop without a window: a clock in virtual time that
// sleeps exactly as long as the loop asks (give or take what a case makes it
// oversleep), and a presenter that records each frame the loop presents.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "runtime/sdl/frame_loop.h"

namespace virtual_window {

using rt::Micros;

// Beyond this many turns the loop is taken to spin: it is stopped so that
// the test fails instead of hanging.
constexpr long most_turns = 1'000'000;

class VirtualWall : public rt::sdl::LoopClock {
public:
    // Starts at `start`, any phase against the game's frames.
    explicit VirtualWall(Micros start) : now_(start) {}

    Micros now() override { return now_; }
    void wait(int ms) override {
        waits_.push_back(ms);
        Micros wake = now_ + Micros{ms} * 1000 + (oversleep_ ? oversleep_(now_) : 0);
        wake = std::max(wake, now_);
        if (!inputs_.empty() && inputs_.begin()->first <= wake) {
            // Input wakes the sleeper when it comes and is handed on at once.
            auto input = inputs_.extract(inputs_.begin());
            now_ = std::max(now_, input.key());
            input.mapped()();
            return;
        }
        now_ = wake;
    }

    // Time the loop's own work takes (drawing).
    void spend(Micros us) { now_ += us; }
    // Input that comes at `at`: the wait then under way ends there.
    void input_at(Micros at, std::function<void()> input) { inputs_.emplace(at, std::move(input)); }
    // How much later than asked a wait that starts at a time ends; negative
    // wakes early, as a stray event would.
    void set_oversleep(std::function<Micros(Micros now)> oversleep) { oversleep_ = std::move(oversleep); }

    const std::vector<int>& waits() const { return waits_; }
    bool spinning() const { return static_cast<long>(waits_.size()) >= most_turns; }

private:
    Micros now_;
    std::multimap<Micros, std::function<void()>> inputs_;
    std::function<Micros(Micros)> oversleep_;
    std::vector<int> waits_;
};

struct Presented {
    std::int64_t frame;
    Micros at;         // on the wall clock, when drawing began
    Micros game_time;  // the game's clock then
};

class RecordingPresenter : public rt::sdl::FramePresenter {
public:
    RecordingPresenter(VirtualWall& wall, rt::Runtime& runtime) : wall_(wall), runtime_(runtime) {}

    // The loop ends in the first turn where `stop` holds.
    void stop_when(std::function<bool()> stop) { stop_ = std::move(stop); }
    // Each present takes this long on the wall clock.
    void set_draw_time(Micros us) { draw_us_ = us; }
    // Minimised from `from` (inclusive) to `to` on the wall clock.
    void minimise(Micros from, Micros to) { minimised_ = {from, to}; }
    // What was shown is lost, as when the window is uncovered: drawn again next frame.
    void lose_picture() { redraw_ = true; }
    // Also called with each present, before it is recorded.
    void on_present(std::function<void(const Presented&)> fn) { on_present_ = std::move(fn); }

    bool quit_requested() override { return wall_.spinning() || (stop_ && stop_()); }
    void frame_ran() override { ++frames_ran_; }
    bool can_show() override { return wall_.now() < minimised_.first || wall_.now() >= minimised_.second; }
    void add_look(rt::sdl::LookHash&) override {}
    bool take_redraw() override { return std::exchange(redraw_, false); }
    bool present(std::int64_t frame) override {
        Presented p{frame, wall_.now(), runtime_.scheduler().now()};
        if (on_present_) on_present_(p);
        presented_.push_back(p);
        wall_.spend(draw_us_);
        return true;
    }

    const std::vector<Presented>& presented() const { return presented_; }
    long frames_ran() const { return frames_ran_; }

private:
    VirtualWall& wall_;
    rt::Runtime& runtime_;
    std::function<bool()> stop_;
    std::function<void(const Presented&)> on_present_;
    Micros draw_us_ = 0;
    std::pair<Micros, Micros> minimised_{0, 0};
    // A new window has shown nothing yet.
    bool redraw_ = true;
    long frames_ran_ = 0;
    std::vector<Presented> presented_;
};

}  // namespace virtual_window
