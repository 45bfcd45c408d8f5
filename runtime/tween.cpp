/*
 * Animates a clip's position and alpha: `to` records the start values and time, and `step` derives
 * progress from the scheduler's clock, so a late frame skips ahead instead of stretching the
 * tween.
 */
#include "runtime/tween.h"

#include <algorithm>
#include <vector>

namespace rt {

void Tweens::apply(Clip& c, const Tween& tw, double k) {
    // Halfway through a move from 60 to -1000, the eased k is 0.75 and x is -735.
    if (tw.end.x) c.x = k >= 1 ? *tw.end.x : tw.x0 + (*tw.end.x - tw.x0) * k;
    if (tw.end.y) c.y = k >= 1 ? *tw.end.y : tw.y0 + (*tw.end.y - tw.y0) * k;
    if (tw.end.alpha) c.alpha = k >= 1 ? *tw.end.alpha : tw.a0 + (*tw.end.alpha - tw.a0) * k;
}

void Tweens::to(const ClipPtr& target, double seconds, TweenTo end, std::function<void()> on_complete) {
    if (!target) return;
    Tween tw{target, scheduler_.now(), static_cast<Micros>(std::max(0.0, seconds) * 1e6),
             target->x, target->y, target->alpha, end, std::move(on_complete), ++serial_};
    // Runs for zero duration too; the replaced tween's completion never runs.
    running_.erase(target.get());
    if (tw.duration == 0) {
        apply(*target, tw, 1);
        if (tw.on_complete) tw.on_complete();
        return;
    }
    running_.emplace(target.get(), std::move(tw));
}

void Tweens::step() {
    const Micros now = scheduler_.now();
    // Completions may start or kill tweens, so the loop walks a snapshot.
    std::vector<std::pair<const Clip*, std::uint64_t>> due;
    for (const auto& [clip, tw] : running_) due.emplace_back(clip, tw.serial);
    for (const auto& [clip, serial] : due) {
        auto it = running_.find(clip);
        if (it == running_.end() || it->second.serial != serial) continue;  // replaced or killed meanwhile
        Tween& tw = it->second;
        ClipPtr c = tw.target.lock();
        if (!c) {
            running_.erase(it);
            continue;
        }
        double t = std::min(1.0, static_cast<double>(now - tw.start) / static_cast<double>(tw.duration));
        apply(*c, tw, t >= 1 ? 1 : ease_out_quad(t));
        if (t >= 1) {
            // Moved out because the erase destroys tw; erasing first lets the callback start a new
            // tween on this clip.
            auto done = std::move(tw.on_complete);
            running_.erase(it);
            if (done) done();
        }
    }
}

}  // namespace rt
