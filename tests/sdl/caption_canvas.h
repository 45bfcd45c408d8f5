#pragma once

#include <memory>
#include <string>

#include "runtime/sdl/font_file.h"
#include "runtime/sdl/painter.h"
#include "tests/sdl/canvas.h"

// The renderer's painter and texts, with the font it draws with, onto an
// output of w by h pixels for the 1280 by 720 stage: at 1280 by 720 a stage
// unit is a pixel, so what it places is where the game's window of that size
// draws it. `error` says why it could not be made.
struct CaptionCanvas {
    Canvas canvas;
    std::unique_ptr<rt::sdl::TextCache> texts;
    std::unique_ptr<rt::sdl::Painter> painter;
    std::string error;

    CaptionCanvas(int w = 1280, int h = 720) : canvas(w, h) {
        std::string font = rt::sdl::find_font_file(rt::sdl::default_font_family, error);
        if (!canvas.ok()) error = SDL_GetError();
        if (!error.empty()) return;
        texts = std::make_unique<rt::sdl::TextCache>(canvas.renderer, font);
        painter = std::make_unique<rt::sdl::Painter>(canvas.renderer, *texts, 1280, 720, w, h);
    }
    ~CaptionCanvas() {
        painter.reset();
        texts.reset();
    }
    CaptionCanvas(const CaptionCanvas&) = delete;
    CaptionCanvas& operator=(const CaptionCanvas&) = delete;
};
