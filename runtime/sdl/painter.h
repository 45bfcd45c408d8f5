#pragma once

#include <string>

#include <SDL.h>

#include "runtime/clip.h"
#include "runtime/sdl/draw_list.h"
#include "runtime/sdl/text_cache.h"

namespace rt::sdl {

// Stage units a caption's lines keep free of its picture's left and right edges.
inline constexpr double caption_margin = 2;

// Draws in stage coordinates onto a renderer whose output the stage fills
// exactly: x and y are scaled apart (exact fit), so the whole stage shows
// with no border and a tall or wide target stretches it. What is painted is
// collected and reaches the renderer on flush.
class Painter {
public:
    Painter(SDL_Renderer* renderer, TextCache& texts, double stage_w, double stage_h, int out_w, int out_h);

    double scale_x() const { return sx_; }
    double scale_y() const { return sy_; }

    // Sends what was painted since the last flush to the renderer.
    void flush(DrawMode mode);

    // Paints the whole output in `color`, dropping what was painted before.
    void clear(unsigned color);
    void fill(const Rect& r, unsigned color, double alpha);
    // A frame of `thickness` output pixels just outside `r`.
    void outline(const Rect& r, unsigned color, double alpha, int thickness);
    // Text of `size` stage units centred in `r`; shrunk to fit its width.
    void text_centred(const std::string& text, const Rect& r, double size, unsigned color, double alpha);
    // A picture's caption: text of `size` stage units broken into centred
    // lines at the spaces that keep each line within `r`'s width less
    // caption_margin on either side, the lines together centred in `r`. Only
    // a word wider than a line's room makes the whole caption smaller.
    void caption(const std::string& text, const Rect& r, double size, unsigned color, double alpha);
    // Where caption() puts the text: its texture (with the pixel size it was
    // rendered at) and the output pixels it covers.
    struct Placed {
        const TextCache::Texture* texture;
        SDL_Rect at;
    };
    Placed place_caption(const std::string& text, const Rect& r, double size, unsigned color);
    // Text of `size` stage units with its top left corner at (x, y).
    void text_at(const std::string& text, double x, double y, double size, unsigned color, double alpha);

private:
    SDL_Rect to_pixels(const Rect& r) const;
    static SDL_Color rgba(unsigned color, double alpha);
    int shown_width(const TextCache::Texture& t) const;
    void blit(const TextCache::Texture& t, int x, int y, int w, int h, double alpha);

    SDL_Renderer* renderer_;
    TextCache& texts_;
    double sx_, sy_;
    int out_w_, out_h_;
    DrawList list_;
};

}  // namespace rt::sdl
