#include <random>
#include <string>

#include <gtest/gtest.h>

#include "runtime/sdl/draw_list.h"
#include "tests/sdl/canvas.h"

namespace {

// A small texture whose alpha runs from clear to opaque, as a text's does.
SDL_Texture* gradient_texture(SDL_Renderer* renderer) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 24, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
                SDL_MapRGBA(s->format, static_cast<Uint8>(x * 10), 40, static_cast<Uint8>(y * 15), static_cast<Uint8>(x * 11));
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
    return t;
}

// Random frames of fills and blits, drawn fast on one canvas and plain on
// the other: the fast draw leaves out what opaque fills hide and copies
// opaque fills in cache-line pieces, and must give the same pixels. The
// sizes include widths that are no multiple of 16 pixels, where rows do not
// start on a cache line.
using rt::sdl::DrawList;
using rt::sdl::DrawMode;

TEST(DrawList, FastDrawGivesThePixelsOfThePlainDraw) {
    struct Size {
        int w, h;
    };
    std::mt19937 random(12);
    for (Size size : {Size{320, 200}, Size{203, 157}, Size{64, 48}}) {
        Canvas fast(size.w, size.h), plain(size.w, size.h);
        ASSERT_TRUE(fast.ok() && plain.ok()) << SDL_GetError();
        SDL_Texture* fast_texture = gradient_texture(fast.renderer);
        SDL_Texture* plain_texture = gradient_texture(plain.renderer);
        auto coordinate = [&](int extent) { return std::uniform_int_distribution<int>(-extent / 4, extent)(random); };
        auto length = [&](int extent) { return std::uniform_int_distribution<int>(0, extent + extent / 4)(random); };
        const Uint8 alphas[] = {255, 255, 255, 254, 128, 1};
        for (int frame = 0; frame < 300; ++frame) {
            SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h) + " frame " + std::to_string(frame));
            // The same leftovers of an earlier frame under both.
            Uint32 under = random();
            SDL_FillRect(fast.surface, nullptr, under);
            SDL_FillRect(plain.surface, nullptr, under);
            DrawList fast_list, plain_list;
            const int ops = std::uniform_int_distribution<int>(1, 40)(random);
            for (int i = 0; i < ops; ++i) {
                SDL_Rect r{coordinate(size.w), coordinate(size.h), length(size.w), length(size.h)};
                Uint8 alpha = alphas[random() % std::size(alphas)];
                if (random() % 5 == 0) {
                    fast_list.blit(fast_texture, r, alpha);
                    plain_list.blit(plain_texture, r, alpha);
                } else {
                    SDL_Color c{static_cast<Uint8>(random()), static_cast<Uint8>(random()), static_cast<Uint8>(random()), alpha};
                    if (random() % 8 == 0) r = SDL_Rect{0, 0, size.w, size.h};
                    fast_list.fill(r, c);
                    plain_list.fill(r, c);
                }
            }
            fast_list.play(fast.renderer, size.w, size.h, DrawMode::fast);
            plain_list.play(plain.renderer, size.w, size.h, DrawMode::plain);
            SDL_RenderPresent(fast.renderer);
            SDL_RenderPresent(plain.renderer);
            PixelDiff diff(fast, plain);
            ASSERT_EQ(diff.count, 0) << diff.describe();
        }
        SDL_DestroyTexture(fast_texture);
        SDL_DestroyTexture(plain_texture);
    }
}

}  // namespace
