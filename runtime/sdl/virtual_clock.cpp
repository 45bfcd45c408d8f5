/*
 * Looks up the current game at each call; without one, time is zero.
 */
#include "runtime/sdl/virtual_clock.h"

#include "runtime/runtime.h"

namespace rt::sdl {

Clock runtime_clock() {
    return [] { return has_current() ? current().scheduler().now() : Micros{0}; };
}

}  // namespace rt::sdl
