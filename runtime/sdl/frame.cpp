/*
 * Queues one whole picture in a painter from back to front, then issues it in a single flush.
 */
#include "runtime/sdl/frame.h"

#include "runtime/sdl/desktop_session.h"
#include "runtime/sdl/painter.h"
#include "runtime/sdl/stage_renderer.h"

namespace rt::sdl {

void render_frame(SDL_Renderer* renderer, TextCache& texts, Stage& stage, int out_w, int out_h,
                  DesktopSession* session, DrawMode mode) {
    Painter painter(renderer, texts, stage.width(), stage.height(), out_w, out_h);
    painter.clear(backdrop_color);
    draw_stage(painter, stage);
    if (session) session->draw(painter, stage.width(), stage.height());
    painter.flush(mode);
    // Follows the flush because queued blits refer to textures by bare pointer until played.
    texts.end_frame();
}

}  // namespace rt::sdl
