#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <SDL.h>

// A software renderer drawing into a surface of its own: what a window
// without a GPU and the `shot` command draw with. Compared pixel for pixel.
struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

    Canvas(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
    ~Canvas() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool ok() const { return renderer != nullptr; }
    int w() const { return surface->w; }
    int h() const { return surface->h; }
    std::uint32_t at(int x, int y) const {
        return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * surface->pitch)[x];
    }
};

// How two canvases of one size differ: the number of pixels (all four
// channels compared) and the first one, in reading order.
struct PixelDiff {
    long count = 0;
    int x = -1, y = -1;
    std::uint32_t a = 0, b = 0;

    PixelDiff(const Canvas& one, const Canvas& other) {
        for (int y0 = 0; y0 < one.h(); ++y0) {
            const auto* row_a = static_cast<const std::uint8_t*>(one.surface->pixels) + static_cast<std::ptrdiff_t>(y0) * one.surface->pitch;
            const auto* row_b = static_cast<const std::uint8_t*>(other.surface->pixels) + static_cast<std::ptrdiff_t>(y0) * other.surface->pitch;
            if (std::memcmp(row_a, row_b, static_cast<std::size_t>(one.w()) * 4) == 0) continue;
            for (int x0 = 0; x0 < one.w(); ++x0) {
                if (one.at(x0, y0) == other.at(x0, y0)) continue;
                if (count++ == 0) {
                    x = x0;
                    y = y0;
                    a = one.at(x0, y0);
                    b = other.at(x0, y0);
                }
            }
        }
    }
    std::string describe() const {
        char text[160];
        std::snprintf(text, sizeof text, "%ld pixels differ, the first at (%d, %d): %08x against %08x", count, x, y,
                      static_cast<unsigned>(a), static_cast<unsigned>(b));
        return text;
    }
};
