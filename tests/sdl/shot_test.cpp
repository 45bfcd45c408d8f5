/*
 * Draws small display trees through the SDL drawing code and checks single pixels against colours
 * and positions worked out from the tree. Most tests share a fixture that puts one room on a 400
 * by 300 stage, change clips in it, write a PNG to the temp directory and read it back as
 * `PngPixels`. The stretching test draws into a memory surface instead, and the last test walks
 * the frames of a room loaded from disk. The sample points are bound to the coordinates in
 * `shot_assets`, so moving a box there means moving its points too.
 */
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "runtime/sdl/desktop.h"
#include "runtime/sdl/font_file.h"
#include "runtime/sdl/frame.h"
#include "tests/runtime/runtime_fixture.h"
#include "tests/sdl/picture_samples.h"
#include "tests/sdl/png_pixels.h"

namespace {

namespace fs = std::filesystem;

// A white 400 by 300 stage with boxes whose look the shot must show.
const char* shot_assets = R"({
  "stage": {"width": 400, "height": 300, "fps": 30},
  "symbols": {
    "ShotRoom": {
      "pictures": [{"x": 0, "y": 0, "w": 400, "h": 300, "color": "#ffffff"}],
      "children": [
        {"name": "red", "symbol": "RedBox", "x": 20, "y": 20},
        {"name": "over", "symbol": "CyanBox", "x": 100, "y": 50},
        {"name": "hidden", "symbol": "GreenBox", "x": 200, "y": 20, "visible": false},
        {"name": "zero", "symbol": "GreenBox", "x": 300, "y": 20, "alpha": 0},
        {"name": "faded", "symbol": "FadedGroup", "x": 20, "y": 150, "alpha": 0.5},
        {"name": "glowing", "symbol": "GrayBox", "x": 250, "y": 150},
        {"name": "label", "symbol": "Label", "x": 200, "y": 250},
        {"name": "centred", "symbol": "CentredLabel", "x": 170, "y": 85}
      ]
    },
    "RedBox": {"pictures": [{"w": 100, "h": 60, "color": "#ff0000", "caption": "red box"}]},
    "CyanBox": {"pictures": [{"w": 50, "h": 50, "color": "#00ffff"}]},
    "GreenBox": {"pictures": [{"w": 60, "h": 60, "color": "#00ff00", "caption": "never shown"}]},
    "BlueBox": {"pictures": [{"w": 60, "h": 60, "color": "#0000ff"}]},
    "FadedGroup": {
      "pictures": [{"w": 60, "h": 60, "color": "#0000ff"}],
      "children": [{"name": "inner", "symbol": "BlueBox", "x": 80, "y": 0, "alpha": 0.5}]
    },
    "GrayBox": {"pictures": [{"w": 80, "h": 80, "color": "#404040"}]},
    "Label": {"text": {"text": "HELLO", "size": 30, "color": "#000000"}},
    "CentredLabel": {
      "pictures": [{"w": 160, "h": 50, "color": "#000080"}],
      "text": {"text": "HI", "size": 20, "color": "#ffffff", "align": "center"}
    }
  }
})";

// GoogleTest builds a new fixture for each test, so a clip moved, hidden or retitled in one test
// is back in place for the next.
class ShotTest : public ::testing::Test {
protected:
    ShotTest() : fx(shot_assets) { room = fx.add_to_stage("ShotRoom", "room"); }

    // A failed write marks the test as failed but still returns the path, because the ASSERT
    // macros cannot be used in a function that returns a value.
    std::string shot(const std::string& name) {
        fs::path path = fs::path(::testing::TempDir()) / name;
        std::string error;
        EXPECT_TRUE(rt::sdl::write_png(*fx.runtime, path.string(), error)) << error;
        return path.string();
    }

    // Pixels in the rectangle that are not the colour `bg`.
    static int pixels_unlike(const PngPixels& png, int x0, int y0, int x1, int y1, std::uint32_t bg) {
        // The right and bottom edges are exclusive: 30,35 to 100,65 covers 70 by 30 pixels. Keep x
        // within the image, since `at` checks just the flat index and an x past the width would
        // read from the next row.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!near_color(png.at(x, y), bg, 8)) ++n;
        return n;
    }

    // Members are destroyed in reverse order, so `room` lets go of its clip before the runtime's
    // fixture goes.
    RuntimeFixture fx;
    rt::ClipPtr room;
};

TEST_F(ShotTest, ShowsPicturesInDisplayOrderAndNothingHidden) {
    room->child("glowing").glow = rt::Glow{0xffff00, 1};
    PngPixels png(shot("look.png"));
    ASSERT_TRUE(png.error.empty()) << png.error;
    ASSERT_EQ(png.w, 400);
    ASSERT_EQ(png.h, 300);

    struct Sample {
        const char* what;
        int x, y;
        std::uint32_t rgb;
    };
    // Blue at alpha 0.5 over white leaves red and green at about 255 * 0.5, or 0x80. The inner box
    // multiplies its own 0.5 with its parent's, giving 0.25, so they stay at 255 * 0.75, or 0xbf.
    // The cyan sample lies where both boxes overlap (x 100 to 120, y 50 to 80), so it proves the
    // order of drawing.
    const Sample samples[] = {
        {"backdrop", 5, 5, 0xffffff},
        {"red box corner", 23, 23, 0xff0000},
        {"red box far corner", 118, 23, 0xff0000},
        {"cyan box above the red one", 110, 60, 0x00ffff},
        {"hidden clip", 230, 50, 0xffffff},
        {"clip at alpha 0", 330, 50, 0xffffff},
        {"half alpha over white", 25, 155, 0x8080ff},
        {"half of half alpha over white", 105, 155, 0xbfbfff},
        {"glowing clip", 290, 190, 0x404040},
    };
    for (const auto& s : samples) {
        EXPECT_TRUE(near_color(png.at(s.x, s.y), s.rgb))
            << s.what << " at " << s.x << "," << s.y << ": " << std::hex << png.at(s.x, s.y);
    }

    // The glow: a light outline just outside the clip, nothing further out.
    std::uint32_t halo = png.at(247, 190);
    // The sample is 3 pixels left of the box's edge at x 250. It must differ from the white
    // backdrop, yet keep red and green high as the yellow glow does; the point 10 pixels out must
    // be plain white again.
    EXPECT_FALSE(near_color(halo, 0xffffff, 8)) << std::hex << halo;
    EXPECT_GT((halo >> 16) & 0xff, 0xc0u);
    EXPECT_GT((halo >> 8) & 0xff, 0xc0u);
    EXPECT_TRUE(near_color(png.at(240, 190), 0xffffff));

    // The caption is drawn inside its box, in a colour that reads on red.
    EXPECT_GT(pixels_unlike(png, 30, 35, 100, 65, 0xff0000), 20);
}

TEST_F(ShotTest, TextFieldShowsItsCurrentText) {
    rt::Clip& label = room->child("label");
    PngPixels with_text(shot("text.png"));
    ASSERT_TRUE(with_text.error.empty()) << with_text.error;
    EXPECT_GT(pixels_unlike(with_text, 200, 250, 320, 295, 0xffffff), 50);

    label.set_text("");
    PngPixels empty(shot("empty.png"));
    EXPECT_EQ(pixels_unlike(empty, 200, 250, 320, 295, 0xffffff), 0);

    // The text is put back before hiding the clip, so that the missing ink can be due to `visible`
    // alone and not to the empty string.
    label.set_text("HELLO");
    label.visible = false;
    PngPixels hidden(shot("hidden.png"));
    EXPECT_EQ(pixels_unlike(hidden, 200, 250, 320, 295, 0xffffff), 0);
}

// The box of the centred field in the shot assets, and the ink drawn in it.
struct Ink {
    // The bounds start inside out, so the first ink pixel sets all four. With no ink `x1` stays at
    // -1, which the tests take as "no text drawn".
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    int outside = 0;  // ink pixels in the margin around the box
};

Ink ink_of_centred(const PngPixels& png) {
    // These repeat the position and size of "centred" in the assets. The margin's top rows (y 77
    // to 79) cross the "hidden" and "zero" boxes, which reach down to y 80, so it is white just as
    // long as those two stay unseen.
    const int bx = 170, by = 85, bw = 160, bh = 50, margin = 8;
    Ink ink;
    for (int y = by - margin; y < by + bh + margin; ++y)
        for (int x = bx - margin; x < bx + bw + margin; ++x) {
            bool inside = x >= bx && x < bx + bw && y >= by && y < by + bh;
            std::uint32_t c = png.at(x, y);
            // Ink is whatever differs from the expected background: navy within the box, white
            // around it.
            if (inside ? near_color(c, 0x000080, 8) : near_color(c, 0xffffff, 8)) continue;
            if (!inside) {
                // Stray ink is counted but kept out of the bounds, which therefore never leave the
                // box.
                ++ink.outside;
                continue;
            }
            ink.x0 = std::min(ink.x0, x);
            ink.y0 = std::min(ink.y0, y);
            ink.x1 = std::max(ink.x1, x);
            ink.y1 = std::max(ink.y1, y);
        }
    return ink;
}

TEST_F(ShotTest, ACentredTextFieldStandsInTheMiddleOfItsBoxAndShrinksToFitIt) {
    PngPixels png(shot("centred.png"));
    ASSERT_TRUE(png.error.empty()) << png.error;
    Ink ink = ink_of_centred(png);
    ASSERT_GE(ink.x1, 0) << "no text drawn";
    EXPECT_EQ(ink.outside, 0);
    EXPECT_NEAR((ink.x0 + ink.x1) / 2.0, 170 + 80, 2);
    EXPECT_NEAR((ink.y0 + ink.y1) / 2.0, 85 + 25, 4);

    room->child("centred").set_text("A line of text far too long for its box");
    PngPixels long_line(shot("centred-long.png"));
    Ink wide = ink_of_centred(long_line);
    ASSERT_GE(wide.x1, 0) << "no text drawn";
    EXPECT_EQ(wide.outside, 0) << "the text runs past its box";
    // The box is 160 wide, so a line that had to shrink must still fill more than three quarters
    // of it.
    EXPECT_GT(wide.x1 - wide.x0, 120) << "the text shrank more than it had to";
    EXPECT_NEAR((wide.x0 + wide.x1) / 2.0, 170 + 80, 3);
}

TEST_F(ShotTest, ChangesInTheTreeShowInTheNextShot) {
    rt::Clip& red = room->child("red");
    // Red now spans x 250 to 350 and green 200 to 260. Green comes later among the children and
    // covers the shared strip, hence samples at 265 and 203.
    red.x = 250;
    red.y = 20;
    room->child("hidden").visible = true;
    PngPixels png(shot("moved.png"));
    EXPECT_TRUE(near_color(png.at(23, 23), 0xffffff));
    EXPECT_TRUE(near_color(png.at(265, 23), 0xff0000));  // beside the green box now above it
    EXPECT_TRUE(near_color(png.at(203, 23), 0x00ff00));
}

TEST_F(ShotTest, UnwritablePathIsAnErrorNamingIt) {
    std::string error;
    std::string path = (fs::path(::testing::TempDir()) / "no-such-dir" / "x.png").string();
    EXPECT_FALSE(rt::sdl::write_png(*fx.runtime, path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
}

// A regular file that takes only part of the PNG (here the file size limit
// stops it, as a full disk would) is a failed shot, not a written one.
TEST_F(ShotTest, AWriteCutShortIsAnErrorNamingThePath) {
    std::string path = (fs::path(::testing::TempDir()) / "cut-short.png").string();
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Lowering just the soft limit lets an unprivileged process raise it again afterwards.
    small.rlim_cur = 100;
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG, whose
    // message is the "File too large" expected below, so this must come before the limit is
    // lowered.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    // The result is kept and checked after the limit is restored, because the limit holds for the
    // whole process, including a test log written to a file.
    bool written = rt::sdl::write_png(*fx.runtime, path, error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(written);
    EXPECT_EQ(error, "cannot write " + path + ": File too large");
}

// The stage fills any target exactly, stretched in each direction apart.
TEST_F(ShotTest, StageIsStretchedToTheTargetInBothDirections) {
    struct Target {
        int w, h;
    };
    for (Target t : {Target{800, 300}, Target{400, 600}, Target{200, 150}, Target{1280, 720}}) {
        SCOPED_TRACE(std::to_string(t.w) + "x" + std::to_string(t.h));
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, t.w, t.h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        std::string error;
        std::string font = rt::sdl::find_font_file(rt::sdl::default_font_family, error);
        ASSERT_FALSE(font.empty()) << error;
        {
            // The inner block ends the text cache's life before the renderer it was built with is
            // destroyed.
            rt::sdl::TextCache texts(renderer, font);
            rt::sdl::render_frame(renderer, texts, fx.runtime->stage(), t.w, t.h, nullptr);
            // SDL may queue drawing commands; presenting carries them out, so the surface's pixels
            // can be read after it.
            SDL_RenderPresent(renderer);
        }
        double sx = t.w / 400.0, sy = t.h / 300.0;
        auto pixel = [&](double stage_x, double stage_y) {
            // Truncation picks the pixel holding the stage point. On the 200 by 150 target, x 21
            // gives 10, the red box's first column, and x 18 gives 9, just outside.
            int x = static_cast<int>(stage_x * sx), y = static_cast<int>(stage_y * sy);
            // `pitch` counts bytes and may exceed four times the width, so the row is found in
            // bytes before the cast.
            auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
            return row[x] & 0xffffff;
        };
        // Just inside each corner of the red box, and just outside it.
        EXPECT_TRUE(near_color(pixel(21, 21), 0xff0000));
        EXPECT_TRUE(near_color(pixel(21, 79), 0xff0000));
        EXPECT_TRUE(near_color(pixel(99, 21), 0xff0000));
        EXPECT_TRUE(near_color(pixel(18, 21), 0xffffff));
        EXPECT_TRUE(near_color(pixel(21, 82), 0xffffff));
        // The backdrop reaches the target's far corner: no border.
        EXPECT_TRUE(near_color(pixel(399, 299), 0xffffff));
        // The software renderer draws into the surface, so it goes first.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
}

// The demo fixture, whatever it holds: every clip is drawn where the tree says.
TEST(DemoShot, EveryFrameOfTheDemoRoomShowsItsClipsWhereTheyStand) {
    auto library = std::make_shared<rt::AssetLibrary>();
    library->load_directory(fs::path(ESCAPE_TEST_FIXTURES) / "demo");
    rt::RecordingServices services;
    rt::Runtime runtime(library, services.services());
    auto room = runtime.create("DemoRoom", "room");
    runtime.stage().add_child(room);

    fs::path path = fs::path(::testing::TempDir()) / "demo.png";
    // Frames count from 1, and the last one is included.
    for (int frame = 1; frame <= room->total_frames(); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        room->goto_and_stop(frame);
        std::string error;
        // Each frame overwrites the same file, so a failed write must stop the test here or the
        // previous frame's picture would be read.
        ASSERT_TRUE(rt::sdl::write_png(runtime, path.string(), error)) << error;
        PngPixels png(path.string());
        ASSERT_EQ(png.w, static_cast<int>(library->stage().width));
        ASSERT_EQ(png.h, static_cast<int>(library->stage().height));
        PictureSamples samples(runtime, png);
        // Clips that are faded, small or covered are skipped by the sampler; this floor keeps a
        // frame from passing with next to nothing compared.
        EXPECT_GE(samples.checked, 3);
        for (const auto& f : samples.failures) ADD_FAILURE() << f;
    }
}

}  // namespace
