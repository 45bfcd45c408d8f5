#pragma once

#include <vector>

#include <SDL.h>

namespace rt::sdl {

// How a frame's draw list reaches the renderer.
enum class DrawMode {
    // What is hidden under later opaque rectangles is skipped, and opaque
    // rectangles are copied rather than blended, cut where SDL's software
    // fill is fastest. Gives the same pixels as `plain`, since an opaque
    // fill sets every pixel it covers whatever lay beneath; without a GPU it
    // saves most of a frame's cost.
    fast,
    // Every operation in order, every fill blended: the reference picture.
    plain,
};

// The fills and text blits of one frame in output pixels, in drawing
// order, handed to the renderer at once so that what later rectangles hide
// can be left out.
class DrawList {
public:
    void clear() { ops_.clear(); }
    // `alpha` 255 is opaque.
    void fill(const SDL_Rect& r, SDL_Color color);
    // The texture (blended, with its alpha modulated) into `dst`.
    void blit(SDL_Texture* texture, const SDL_Rect& dst, Uint8 alpha);
    // Issues the operations to `renderer`, whose output is out_w by out_h.
    void play(SDL_Renderer* renderer, int out_w, int out_h, DrawMode mode);

private:
    struct Op {
        SDL_Rect rect;
        SDL_Color color;         // fills
        SDL_Texture* texture;    // blits; null for a fill
    };
    // For each operation, the parts of it on the output that no opaque fill
    // drawn after it hides: op i's are parts_[first_part_[i] .. first_part_[i + 1]).
    void find_shown_parts(int out_w, int out_h);

    std::vector<Op> ops_;
    std::vector<SDL_Rect> parts_;
    std::vector<std::size_t> first_part_;
    // Working space of find_shown_parts.
    std::vector<SDL_Rect> covers_, pieces_, scratch_;
};

}  // namespace rt::sdl
