#pragma once

#include "runtime/clip.h"

// Where the advert banner stands on the stage: 320 by 50 at the bottom
// centre. The window's stand-in draws it there, headless play draws and meets
// it there, and the art keeps what a player needs out of it.
namespace rt {

inline constexpr double banner_w = 320, banner_h = 50;

inline Rect banner_bounds(double stage_w, double stage_h) {
    return Rect{(stage_w - banner_w) / 2, stage_h - banner_h, banner_w, banner_h};
}

}  // namespace rt
