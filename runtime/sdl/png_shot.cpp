#include <cmath>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "runtime/sdl/desktop.h"
#include "runtime/sdl/font_file.h"
#include "runtime/sdl/frame.h"

namespace rt::sdl {

// A software renderer on a plain surface (no window and no display needed),
// with the texts drawn on it so far.
struct PngWriter::Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextCache> texts;

    ~Canvas() {
        // The text cache's textures belong to the renderer and go first.
        texts.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

PngWriter::PngWriter() = default;
PngWriter::~PngWriter() = default;

bool PngWriter::make_canvas(int w, int h, std::string& error) {
    if (canvas_ && canvas_->surface->w == w && canvas_->surface->h == h) return true;
    canvas_.reset();
    if (font_.empty()) font_ = find_font_file(default_font_family, error);
    if (font_.empty()) return false;
    auto canvas = std::make_unique<Canvas>();
    canvas->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas->surface) {
        error = std::string("cannot make a surface: ") + SDL_GetError();
        return false;
    }
    canvas->renderer = SDL_CreateSoftwareRenderer(canvas->surface);
    if (!canvas->renderer) {
        error = std::string("cannot make a software renderer: ") + SDL_GetError();
        return false;
    }
    canvas->texts = std::make_unique<TextCache>(canvas->renderer, font_);
    if (!canvas->texts->usable(error)) return false;
    canvas_ = std::move(canvas);
    return true;
}

bool PngWriter::write(Runtime& runtime, const std::string& path, std::string& error) {
    Stage& stage = runtime.stage();
    int w = static_cast<int>(std::lround(stage.width())), h = static_cast<int>(std::lround(stage.height()));
    if (w <= 0 || h <= 0) {
        error = "the stage has no size";
        return false;
    }
    if (!make_canvas(w, h, error)) return false;
    render_frame(canvas_->renderer, *canvas_->texts, stage, w, h, nullptr);
    SDL_RenderPresent(canvas_->renderer);
    if (IMG_SavePNG(canvas_->surface, path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

bool write_png(Runtime& runtime, const std::string& path, std::string& error) {
    return PngWriter().write(runtime, path, error);
}

}  // namespace rt::sdl
