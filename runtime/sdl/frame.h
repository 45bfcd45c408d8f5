#pragma once

#include <SDL.h>

#include "runtime/runtime.h"
#include "runtime/sdl/draw_list.h"
#include "runtime/sdl/text_cache.h"

namespace rt::sdl {

class DesktopSession;

// Background of the target where no picture covers the stage.
inline constexpr unsigned backdrop_color = 0x000000;

// One whole picture on a target of out_w by out_h pixels: the backdrop, the
// stage stretched to fill it, then the session's overlays (when given).
// Does not present. Both modes give the same pixels; `plain` is the
// reference that checks `fast`.
void render_frame(SDL_Renderer* renderer, TextCache& texts, Stage& stage, int out_w, int out_h,
                  DesktopSession* session, DrawMode mode = DrawMode::fast);

}  // namespace rt::sdl
