#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

// A PNG file read back as 0xRRGGBB pixels, for checks at known points.
struct PngPixels {
    int w = 0, h = 0;
    std::vector<std::uint32_t> rgb;
    std::string error;

    explicit PngPixels(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) {
            error = IMG_GetError();
            return;
        }
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (!s) {
            error = SDL_GetError();
            return;
        }
        w = s->w;
        h = s->h;
        rgb.resize(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < w; ++x) rgb[static_cast<size_t>(y) * w + x] = row[x] & 0xffffff;
        }
        SDL_FreeSurface(s);
    }
    std::uint32_t at(int x, int y) const { return rgb.at(static_cast<size_t>(y) * w + x); }
};

// Whether two colours differ by at most `tolerance` in every channel
// (blending rounds differently from one renderer to the next).
inline bool near_color(std::uint32_t a, std::uint32_t b, int tolerance = 3) {
    for (int shift : {16, 8, 0}) {
        int d = static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
        if (d < -tolerance || d > tolerance) return false;
    }
    return true;
}
