#pragma once

// Where the renderer puts the texts of the assets: a picture's caption and a
// text field's text, measured with the font and layout it draws with.

#include <sstream>
#include <string>

#include "runtime/asset_library.h"
#include "runtime/sdl/stage_renderer.h"
#include "tests/sdl/caption_canvas.h"

namespace asset_test {

// The text a field is checked with: its own, else one digit, as the levels'
// fields show a count or a number that their code sets.
inline std::string shown_text(const rt::TextSpec& spec) { return spec.text.empty() ? "0" : spec.text; }

inline rt::Rect to_rect(const SDL_Rect& r) { return rt::Rect{double(r.x), double(r.y), double(r.w), double(r.h)}; }

// The caption of `p` drawn with the picture's clip at (x, y) of a 1280 by
// 720 output: its lines' box, and the pixel size it came out at.
struct PlacedCaption {
    rt::Rect box;
    int pixel_size;
};
inline PlacedCaption place_caption(CaptionCanvas& c, const rt::Picture& p, double x, double y, unsigned color) {
    auto placed = c.painter->place_caption(p.caption, rt::Rect{x + p.x, y + p.y, p.w, p.h}, rt::sdl::caption_size, color);
    return {to_rect(placed.at), placed.texture->pixel_size};
}

// The box of a text field's text with its clip at (x, y): from its origin,
// or centred in its own picture.
inline rt::Rect text_field_box(CaptionCanvas& c, const rt::Symbol& field, double x, double y) {
    const rt::TextSpec& spec = *field.text;
    const auto& t = c.texts->get(shown_text(spec), static_cast<int>(spec.size), spec.color);
    if (spec.align == rt::TextAlign::center && !field.pictures.empty()) {
        const rt::Picture& box = field.pictures.front();
        return rt::Rect{x + box.x + (box.w - t.w) / 2, y + box.y + (box.h - t.h) / 2, double(t.w), double(t.h)};
    }
    return rt::Rect{x, y, double(t.w), double(t.h)};
}

inline std::string describe(const rt::Rect& r) {
    std::ostringstream o;
    o << r.w << "x" << r.h << " at (" << r.x << ", " << r.y << ")";
    return o.str();
}

inline bool overlap(const rt::Rect& a, const rt::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace asset_test
