#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "runtime/clip.h"
#include "runtime/scheduler.h"

namespace rt {

struct TweenTo {
    std::optional<double> x{}, y{}, alpha{};
};

// Property tweens stepped on display frames. The default easing is a
// quadratic ease-out. A new tween of a target replaces the one running on
// it; the end values are set exactly on the last step, then the completion
// callback runs. A tween of 0 seconds ends at once.
class Tweens {
public:
    explicit Tweens(Scheduler& scheduler) : scheduler_(scheduler) {}

    void to(const ClipPtr& target, double seconds, TweenTo end, std::function<void()> on_complete = {});
    bool is_tweening(const Clip* target) const { return running_.count(target) != 0; }
    void kill(const Clip* target) { running_.erase(target); }
    std::size_t running() const { return running_.size(); }
    // Steps every running tween to the scheduler's current time.
    void step();

    static double ease_out_quad(double t) { return t * (2 - t); }

private:
    struct Tween {
        std::weak_ptr<Clip> target;
        Micros start;
        Micros duration;
        double x0, y0, a0;
        TweenTo end;
        std::function<void()> on_complete;
        std::uint64_t serial;
    };
    static void apply(Clip& c, const Tween& tw, double k);

    Scheduler& scheduler_;
    std::map<const Clip*, Tween> running_;
    std::uint64_t serial_ = 0;
};

}  // namespace rt
