/*
 * Turns drawing calls in stage units into rectangles and textures in output pixels and queues them
 * in list_ until flush hands them to the renderer. Shapes go through to_pixels, which scales x and
 * y apart. Texts are fetched from the shared TextCache at a pixel size taken from the vertical
 * scale, then stretched sideways by shown_width. The cache must still hold those textures when
 * flush runs.
 */
#include "runtime/sdl/painter.h"

#include <algorithm>
#include <cmath>

namespace rt::sdl {

namespace {
Uint8 channel(unsigned color, int shift) { return static_cast<Uint8>((color >> shift) & 0xff); }
// Clamped first, since a value outside 0 to 1 would not fit the byte; 0.5 gives 128.
Uint8 alpha_byte(double alpha) { return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)); }
}  // namespace

// A stage without a width or height gets a scale of 1 on that axis, which avoids dividing by zero.
Painter::Painter(SDL_Renderer* renderer, TextCache& texts, double stage_w, double stage_h, int out_w, int out_h)
    : renderer_(renderer),
      texts_(texts),
      sx_(stage_w > 0 ? out_w / stage_w : 1),
      sy_(stage_h > 0 ? out_h / stage_h : 1),
      out_w_(out_w),
      out_h_(out_h) {}

void Painter::flush(DrawMode mode) {
    list_.play(renderer_, out_w_, out_h_, mode);
    list_.clear();
}

SDL_Rect Painter::to_pixels(const Rect& r) const {
    // Edges are rounded, not the size, so that neighbouring rectangles meet.
    int x0 = static_cast<int>(std::lround(r.x * sx_)), y0 = static_cast<int>(std::lround(r.y * sy_));
    // At a scale of 1.5, a rectangle from 1 to 2 covers pixels 2 to 3 and its neighbour from 2 to
    // 3 covers 3 to 5: widths of 1 and 2, but no gap.
    int x1 = static_cast<int>(std::lround((r.x + r.w) * sx_)), y1 = static_cast<int>(std::lround((r.y + r.h) * sy_));
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

SDL_Color Painter::rgba(unsigned color, double alpha) {
    return SDL_Color{channel(color, 16), channel(color, 8), channel(color, 0), alpha_byte(alpha)};
}

void Painter::clear(unsigned color) {
    // The opaque fill would hide whatever was queued, so that is dropped rather than drawn.
    list_.clear();
    list_.fill(SDL_Rect{0, 0, out_w_, out_h_}, rgba(color, 1));
}

void Painter::fill(const Rect& r, unsigned color, double alpha) { list_.fill(to_pixels(r), rgba(color, alpha)); }

void Painter::outline(const Rect& r, unsigned color, double alpha, int thickness) {
    SDL_Rect in = to_pixels(r);
    if (in.w <= 0 || in.h <= 0 || thickness <= 0) return;
    int t = thickness;
    // Top and bottom take the corners and the other two sides stop short of them, so no pixel is
    // painted twice, which would show as denser corners at a partial alpha.
    SDL_Rect sides[4] = {
        {in.x - t, in.y - t, in.w + 2 * t, t},  // top
        {in.x - t, in.y + in.h, in.w + 2 * t, t},  // bottom
        {in.x - t, in.y, t, in.h},  // left
        {in.x + in.w, in.y, t, in.h},  // right
    };
    for (const SDL_Rect& side : sides) list_.fill(side, rgba(color, alpha));
}

int Painter::shown_width(const TextCache::Texture& t) const {
    // Glyphs are rendered at the vertical scale and stretched to the horizontal one.
    return static_cast<int>(std::lround(t.w * sx_ / sy_));
}

void Painter::blit(const TextCache::Texture& t, int x, int y, int w, int h, double alpha) {
    list_.blit(t.texture, SDL_Rect{x, y, w, h}, alpha_byte(alpha));
}

void Painter::text_centred(const std::string& text, const Rect& r, double size, unsigned color, double alpha) {
    if (text.empty()) return;
    SDL_Rect box = to_pixels(r);
    int px = std::max(1, static_cast<int>(std::lround(size * sy_)));
    const TextCache::Texture* t = &texts_.get(text, px, color);
    int w = shown_width(*t);
    if (w > box.w && w > 0) {
        // Render again at the size that fits rather than squeezing glyphs.
        int fitted = std::max(6, px * box.w / w);
        if (fitted < px) {
            t = &texts_.get(text, fitted, color);
            w = shown_width(*t);
        }
    }
    blit(*t, box.x + (box.w - w) / 2, box.y + (box.h - t->h) / 2, w, t->h, alpha);
}

Painter::Placed Painter::place_caption(const std::string& text, const Rect& r, double size, unsigned color) {
    SDL_Rect box = to_pixels(r);
    int px = std::max(1, static_cast<int>(std::lround(size * sy_)));
    // A line's room in glyph pixels, which are rendered at the vertical scale.
    double room = (box.w - 2 * caption_margin * sx_) * sy_ / sx_;
    // With sx_ 2 and sy_ 1, a box 200 pixels wide leaves 192 after the margins, or 96 glyph
    // pixels, which shown_width stretches back to 192. The floor of 1 matters because get_wrapped
    // takes 0 as no wrapping.
    const TextCache::Texture& t = texts_.get_wrapped(text, px, color, std::max(1, static_cast<int>(room)));
    int w = shown_width(t);
    return Placed{&t, SDL_Rect{box.x + (box.w - w) / 2, box.y + (box.h - t.h) / 2, w, t.h}};
}

void Painter::caption(const std::string& text, const Rect& r, double size, unsigned color, double alpha) {
    if (text.empty()) return;
    Placed p = place_caption(text, r, size, color);
    blit(*p.texture, p.at.x, p.at.y, p.at.w, p.at.h, alpha);
}

void Painter::text_at(const std::string& text, double x, double y, double size, unsigned color, double alpha) {
    if (text.empty()) return;
    int px = std::max(1, static_cast<int>(std::lround(size * sy_)));
    const TextCache::Texture& t = texts_.get(text, px, color);
    blit(t, static_cast<int>(std::lround(x * sx_)), static_cast<int>(std::lround(y * sy_)), shown_width(t), t.h, alpha);
}

}  // namespace rt::sdl
