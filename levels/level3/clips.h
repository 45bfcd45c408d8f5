#pragma once

#include "runtime/class_registry.h"

namespace level3 {

// Registers level 3's scene clip classes: the clips with scripts of their
// own, the holders and the display twins (clips.cpp), the candles
// (candles.cpp), the order items' stage clips (order_items.cpp) and the
// flowers of the bottles (flowers.cpp). Each pattern is one table of the
// class names it serves.
void register_scene_clips(rt::ClassRegistry& classes);
void register_candles(rt::ClassRegistry& classes);
void register_stage_clips(rt::ClassRegistry& classes);
void register_flowers(rt::ClassRegistry& classes);

}  // namespace level3
