#pragma once

#include <functional>

#include "runtime/clip.h"

namespace engine {

// A timed step of a scene clip: runs `fn` after `ms` unless the clip has
// left the display tree (been destroyed) meanwhile. Steps are never cancelled
// otherwise.
void after(rt::Clip& clip, double ms, std::function<void()> fn);

}  // namespace engine
