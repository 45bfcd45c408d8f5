#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "runtime/regular_file.h"
#include "runtime/sdl/desktop.h"
#include "runtime/sdl/font_file.h"
#include "runtime/sdl/frame.h"

namespace rt::sdl {

namespace {
// An SDL stream that collects what is written into a byte vector, so that
// the PNG is encoded whole before any of it goes to the file.
SDL_RWops* vector_sink(std::vector<unsigned char>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return SDL_SetError("a PNG sink cannot seek"); };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto& out = *static_cast<std::vector<unsigned char>*>(self->hidden.unknown.data1);
        const auto* p = static_cast<const unsigned char*>(data);
        out.insert(out.end(), p, p + size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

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

bool PngWriter::write(Runtime& runtime, const std::string& path, std::string& error, DesktopSession* session) {
    Stage& stage = runtime.stage();
    int w = static_cast<int>(std::lround(stage.width())), h = static_cast<int>(std::lround(stage.height()));
    if (w <= 0 || h <= 0) {
        error = "the stage has no size";
        return false;
    }
    if (!make_canvas(w, h, error)) return false;
    render_frame(canvas_->renderer, *canvas_->texts, stage, w, h, session);
    SDL_RenderPresent(canvas_->renderer);
    std::vector<unsigned char> png;
    SDL_RWops* sink = vector_sink(png);
    if (!sink || IMG_SavePNG_RW(canvas_->surface, sink, 1) != 0 || png.empty()) {
        error = "cannot encode a PNG for " + path + ": " + IMG_GetError();
        return false;
    }
    // Only a regular file is written: a FIFO would block the shot, a device
    // would swallow it.
    std::string why;
    if (write_regular_file(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), why)) return true;
    error = "cannot write " + path + ": " + why;
    return false;
}

bool write_png(Runtime& runtime, const std::string& path, std::string& error) {
    return PngWriter().write(runtime, path, error);
}

}  // namespace rt::sdl
