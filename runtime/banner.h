#pragma once

#include "runtime/clip.h"

namespace rt {

// The advert banner: 320 by 50 at the bottom centre of the stage, shown from
// the first title screen on and never hidden. Whatever a player needs to
// read or press stays clear of it.
inline constexpr double banner_w = 320, banner_h = 50;

inline Rect banner_bounds(double stage_w, double stage_h) {
    return Rect{(stage_w - banner_w) / 2, stage_h - banner_h, banner_w, banner_h};
}

}  // namespace rt
