#pragma once

#include "runtime/runtime.h"
#include "runtime/sdl/look_hash.h"
#include "runtime/sdl/painter.h"

namespace rt::sdl {

// Stage units of the placeholder captions drawn on pictures.
inline constexpr double caption_size = 14;

// Draws the stage's display tree in display order: each visible clip's
// picture as a filled rectangle with its caption centred (Painter::caption,
// black or white as readable_on picks), text fields as
// text, alpha multiplied down the tree, and the glow as a light outline
// around the clip. A hidden clip, or one whose alpha comes to 0, is not
// drawn, nor is anything inside it.
void draw_stage(Painter& painter, Stage& stage);
// Adds to `hash` everything draw_stage's picture depends on.
void add_stage_look(LookHash& hash, Stage& stage);

}  // namespace rt::sdl
