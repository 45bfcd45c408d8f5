/*
 * Renders into a surface in memory with a software renderer, so tests can read single pixels
 * without a window. All drawing happens in the constructor; afterwards only the surface is kept,
 * for at() to read.
 */
#pragma once

#include <cstdint>
#include <string>

#include <SDL.h>

#include "runtime/runtime.h"
#include "runtime/sdl/desktop_session.h"
#include "runtime/sdl/font_file.h"
#include "runtime/sdl/frame.h"

// One frame of the stage with the session's overlays, drawn as the window
// draws it, at the stage's own size, kept as 0xRRGGBB pixels.
struct OverlayFrame {
    int w = 0, h = 0;
    std::string error;
    // Owned here and freed in the destructor, which is why copying is deleted: two copies would
    // free it twice.
    SDL_Surface* surface = nullptr;

    OverlayFrame(rt::Runtime& runtime, rt::sdl::DesktopSession& session) {
        w = static_cast<int>(runtime.stage().width());
        h = static_cast<int>(runtime.stage().height());
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        std::string font = rt::sdl::find_font_file(rt::sdl::default_font_family, error);
        if (!font.empty()) {
            // The cache lives in this block so that it is gone before its renderer is destroyed.
            rt::sdl::TextCache texts(renderer, font);
            rt::sdl::render_frame(renderer, texts, runtime.stage(), w, h, &session);
            SDL_RenderPresent(renderer);
        }
        SDL_DestroyRenderer(renderer);
    }
    ~OverlayFrame() { SDL_FreeSurface(surface); }
    OverlayFrame(const OverlayFrame&) = delete;
    OverlayFrame& operator=(const OverlayFrame&) = delete;

    // Fractions are cut off, and the point must lie on the surface. The pitch counts bytes, so the
    // row is found before the cast to pixels.
    std::uint32_t at(double x, double y) const {
        auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                          static_cast<int>(y) * surface->pitch);
        return row[static_cast<int>(x)] & 0xffffff;
    }
};
