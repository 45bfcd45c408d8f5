/*
 * Schedules a clip's delayed step through a weak reference, so a pending timer never keeps the
 * clip alive.
 */
#include "engine/timed.h"

#include "runtime/runtime.h"

namespace engine {

void after(rt::Clip& clip, double ms, std::function<void()> fn) {
    std::weak_ptr<rt::Clip> weak = clip.weak_from_this();
    rt::current().scheduler().set_timeout(ms, [weak, fn = std::move(fn)] {
        auto c = weak.lock();
        if (c && c->on_stage()) fn();
    });
}

}  // namespace engine
