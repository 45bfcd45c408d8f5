#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "runtime/sdl/contrast.h"

namespace {

using rt::sdl::contrast_ratio;
using rt::sdl::readable_on;
using rt::sdl::relative_luminance;

std::string hex(unsigned c) {
    char s[8];
    std::snprintf(s, sizeof s, "#%06x", c);
    return s;
}

TEST(Contrast, RatiosAreTheWcagOnes) {
    struct Case {
        unsigned a, b;
        double ratio;
    };
    // Figures as the WCAG 2 definition gives them: #777 on white is the
    // well-known grey just short of 4.5:1, #767676 the one just past it.
    const Case cases[] = {
        {0x000000, 0xffffff, 21.0}, {0xffffff, 0x000000, 21.0}, {0x3b2a1c, 0x3b2a1c, 1.0},
        {0x777777, 0xffffff, 4.478}, {0x767676, 0xffffff, 4.542}, {0xff0000, 0xffffff, 3.998},
        {0x0000ff, 0x000000, 2.444}, {0x00ff00, 0x000000, 15.304},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(contrast_ratio(c.a, c.b), c.ratio, 0.002) << hex(c.a) << " on " << hex(c.b);
    EXPECT_DOUBLE_EQ(relative_luminance(0x000000), 0);
    EXPECT_DOUBLE_EQ(relative_luminance(0xffffff), 1);
}

TEST(Contrast, ReadableOnPicksTheTextColourThatContrastsMore) {
    struct Case {
        unsigned fill, text;
    };
    const Case cases[] = {
        {0xffffff, 0x000000}, {0x000000, 0xffffff}, {0x2f5fb0, 0xffffff}, {0x3b2a1c, 0xffffff},
        {0xe0b030, 0x000000}, {0xf4f0dc, 0x000000},
        // Mid tones, where a brightness threshold would pick white at 3.3 to
        // 4.3:1 and black reads at 4.9 to 6.3:1; the brick red stays white.
        {0xc87a2a, 0x000000}, {0xd2691e, 0x000000}, {0x2e8b57, 0x000000}, {0xb03a3a, 0xffffff},
    };
    for (const Case& c : cases) EXPECT_EQ(hex(readable_on(c.fill)), hex(c.text)) << "on " << hex(c.fill);
}

TEST(Contrast, TheTextOfAnyFillReachesFourAndAHalfToOne) {
    // Every grey, and a coarse grid through the colour cube: the least
    // contrast lies at a mid luminance, where black and white read alike.
    for (unsigned v = 0; v < 256; ++v) {
        unsigned grey = v * 0x010101;
        EXPECT_GE(contrast_ratio(readable_on(grey), grey), 4.5) << hex(grey);
    }
    for (unsigned r = 0; r < 256; r += 17)
        for (unsigned g = 0; g < 256; g += 17)
            for (unsigned b = 0; b < 256; b += 17) {
                unsigned fill = r << 16 | g << 8 | b;
                EXPECT_GE(contrast_ratio(readable_on(fill), fill), 4.5) << hex(fill);
            }
}

}  // namespace
