#include <cmath>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "runtime/sdl/desktop.h"
#include "runtime/sdl/font_file.h"
#include "runtime/sdl/frame.h"

namespace rt::sdl {

namespace {
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererFree {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
}  // namespace

bool write_png(Runtime& runtime, const std::string& path, std::string& error) {
    Stage& stage = runtime.stage();
    int w = static_cast<int>(std::lround(stage.width())), h = static_cast<int>(std::lround(stage.height()));
    if (w <= 0 || h <= 0) {
        error = "the stage has no size";
        return false;
    }
    std::string font = find_font_file(default_font_family, error);
    if (font.empty()) return false;

    // A software renderer on a plain surface: no window and no display needed.
    std::unique_ptr<SDL_Surface, SurfaceFree> surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        error = std::string("cannot make a surface: ") + SDL_GetError();
        return false;
    }
    std::unique_ptr<SDL_Renderer, RendererFree> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        error = std::string("cannot make a software renderer: ") + SDL_GetError();
        return false;
    }
    {
        // The text cache's textures belong to the renderer and go first.
        TextCache texts(renderer.get(), font);
        if (!texts.usable(error)) return false;
        render_frame(renderer.get(), texts, stage, w, h, nullptr);
        SDL_RenderPresent(renderer.get());
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace rt::sdl
