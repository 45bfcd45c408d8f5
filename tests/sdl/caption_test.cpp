#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "runtime/sdl/font_file.h"
#include "runtime/sdl/painter.h"
#include "tests/sdl/canvas.h"

namespace {

using rt::sdl::caption_margin;
using rt::sdl::Painter;

// A painter onto an output of w by h pixels for the 1280 by 720 stage.
struct CaptionCanvas {
    Canvas canvas;
    std::unique_ptr<rt::sdl::TextCache> texts;
    std::unique_ptr<Painter> painter;
    std::string error;

    CaptionCanvas(int w, int h) : canvas(w, h) {
        std::string font = rt::sdl::find_font_file(rt::sdl::default_font_family, error);
        if (!canvas.ok()) error = SDL_GetError();
        if (!error.empty()) return;
        texts = std::make_unique<rt::sdl::TextCache>(canvas.renderer, font);
        painter = std::make_unique<Painter>(canvas.renderer, *texts, 1280, 720, w, h);
    }
    ~CaptionCanvas() {
        painter.reset();
        texts.reset();
    }
};

int line_height(rt::sdl::TextCache& texts, int px) { return texts.get("Xg", px, 0).h; }

TEST(Caption, ALineThatFitsStaysOneLineAtItsSizeCentredInTheBox) {
    CaptionCanvas c(1280, 720);
    ASSERT_EQ(c.error, "");
    Painter::Placed p = c.painter->place_caption("drawer (open)", rt::Rect{100, 200, 160, 60}, 14, 0);
    EXPECT_EQ(p.texture->pixel_size, 14);
    EXPECT_EQ(p.at.h, line_height(*c.texts, 14));
    EXPECT_NEAR(p.at.x + p.at.w / 2.0, 180, 1);
    EXPECT_NEAR(p.at.y + p.at.h / 2.0, 230, 1);
}

TEST(Caption, ALongCaptionBreaksAtSpacesIntoLinesWithinTheBoxAtItsSize) {
    CaptionCanvas c(1280, 720);
    ASSERT_EQ(c.error, "");
    const std::string text = "sewing tin (3 of 6 clasps open)";
    ASSERT_GT(c.texts->get(text, 14, 0).w, 160) << "the text must be too wide for one line";
    const rt::Rect box{300, 100, 160, 60};
    Painter::Placed p = c.painter->place_caption(text, box, 14, 0);
    EXPECT_EQ(p.texture->pixel_size, 14);
    EXPECT_EQ(p.at.h, 2 * line_height(*c.texts, 14));
    EXPECT_LE(p.at.w, 160 - 2 * caption_margin);
    EXPECT_GE(p.at.x, box.x + caption_margin);
    EXPECT_NEAR(p.at.y + p.at.h / 2.0, 130, 1);
}

TEST(Caption, OnlyAWordWiderThanTheBoxMakesTheCaptionSmaller) {
    CaptionCanvas c(1280, 720);
    ASSERT_EQ(c.error, "");
    Painter::Placed p = c.painter->place_caption("screwdriver", rt::Rect{0, 0, 64, 22}, 14, 0);
    EXPECT_LT(p.texture->pixel_size, 14);
    EXPECT_LE(p.at.w, 64 - 2 * caption_margin);
    EXPECT_EQ(p.at.h, line_height(*c.texts, p.texture->pixel_size)) << "a single word is not broken";
}

TEST(Caption, AStretchedOutputBreaksTheLinesWhereTheStageSizeDoes) {
    // Twice as wide as the stage: glyphs are rendered at the vertical scale
    // and stretched, so a line's room is the same in glyphs.
    CaptionCanvas normal(1280, 720), wide(2560, 720);
    ASSERT_EQ(normal.error, "");
    ASSERT_EQ(wide.error, "");
    const std::string text = "cookbook (box unlocked)";
    const rt::Rect box{0, 0, 150, 60};
    Painter::Placed a = normal.painter->place_caption(text, box, 14, 0);
    Painter::Placed b = wide.painter->place_caption(text, box, 14, 0);
    EXPECT_EQ(a.at.h, 2 * line_height(*normal.texts, 14));
    EXPECT_EQ(b.at.h, a.at.h);
    EXPECT_EQ(b.texture->w, a.texture->w);
    EXPECT_NEAR(b.at.w, 2 * a.at.w, 1);
}

}  // namespace
