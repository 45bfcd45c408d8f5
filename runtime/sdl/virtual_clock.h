#pragma once

#include <functional>

#include "runtime/scheduler.h"

namespace rt::sdl {

// Where a stand-in service reads the time: the running game's virtual time
// by default, so that the window and headless runs behave alike.
using Clock = std::function<Micros()>;
Clock runtime_clock();

}  // namespace rt::sdl
