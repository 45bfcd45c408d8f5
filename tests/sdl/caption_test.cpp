/*
 * Checks how the painter fits a caption into a box: on one line if it fits, else broken at spaces,
 * and at a smaller size only when a single word is too wide. Expected sizes are measured with the
 * same text cache the painter draws with, so they follow the font that was found instead of fixed
 * pixel figures.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/sdl/caption_canvas.h"

namespace {

using rt::sdl::caption_margin;
using rt::sdl::Painter;

int line_height(rt::sdl::TextCache& texts, int px) { return texts.get("Xg", px, 0).h; }

TEST(Caption, ALineThatFitsStaysOneLineAtItsSizeCentredInTheBox) {
    CaptionCanvas c;
    // Must stop the test here: on an error the painter and the texts are left null.
    ASSERT_EQ(c.error, "");
    Painter::Placed p = c.painter->place_caption("drawer (open)", rt::Rect{100, 200, 160, 60}, 14, 0);
    EXPECT_EQ(p.texture->pixel_size, 14);
    EXPECT_EQ(p.at.h, line_height(*c.texts, 14));
    EXPECT_EQ(p.at.w, c.texts->get("drawer (open)", 14, 0).w) << "as wide as its text, not as its room";
    // The box's centre is 100 + 160 / 2 = 180 across and 200 + 60 / 2 = 230 down; the tolerance of
    // 1 leaves room for whole pixels.
    EXPECT_NEAR(p.at.x + p.at.w / 2.0, 180, 1);
    EXPECT_NEAR(p.at.y + p.at.h / 2.0, 230, 1);
}

TEST(Caption, ALongCaptionBreaksAtSpacesIntoLinesWithinTheBoxAtItsSize) {
    CaptionCanvas c;
    ASSERT_EQ(c.error, "");
    const std::string text = "sewing tin (3 of 6 clasps open)";
    ASSERT_GT(c.texts->get(text, 14, 0).w, 160) << "the text must be too wide for one line";
    const rt::Rect box{300, 100, 160, 60};
    Painter::Placed p = c.painter->place_caption(text, box, 14, 0);
    EXPECT_EQ(p.texture->pixel_size, 14);
    EXPECT_EQ(p.at.h, 2 * line_height(*c.texts, 14));
    EXPECT_LE(p.at.w, 160 - 2 * caption_margin);
    EXPECT_GE(p.at.x, box.x + caption_margin);
    // The lines break where the room ends, at the last space before it.
    EXPECT_EQ(p.at.w, c.texts->get("sewing tin (3 of 6\nclasps open)", 14, 0).w);
    EXPECT_NEAR(p.at.y + p.at.h / 2.0, 130, 1);
}

TEST(Caption, OnlyAWordWiderThanTheBoxMakesTheCaptionSmaller) {
    CaptionCanvas c;
    ASSERT_EQ(c.error, "");
    // With no space to break at, the word has to shrink until it fits 64 less a margin on either
    // side.
    Painter::Placed p = c.painter->place_caption("screwdriver", rt::Rect{0, 0, 64, 22}, 14, 0);
    EXPECT_LT(p.texture->pixel_size, 14);
    EXPECT_LE(p.at.w, 64 - 2 * caption_margin);
    EXPECT_EQ(p.at.h, line_height(*c.texts, p.texture->pixel_size)) << "a single word is not broken";
}

TEST(Caption, AStretchedOutputBreaksTheLinesWhereTheStageSizeDoes) {
    // Twice as wide as the stage: glyphs are rendered at the vertical scale
    // and stretched, so a line's room is the same in glyphs.
    CaptionCanvas normal, wide(2560, 720);
    // Scale across is 2560 / 1280 = 2 and down 720 / 720 = 1. Were the room counted in output
    // pixels, the wide canvas would have about twice as much and could break elsewhere; instead
    // the textures match and only the placed width doubles.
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
