/*
 * Runs the real game on virtual time and compares PNG shots of its stage with what the display
 * tree says should be there. The fixture plays the game forward before each test body; the tests
 * then find clips by name, tap their centres and wait to reach later screens. Positions are read
 * from the tree with no game time passing after the shot, so tree and pixels describe the same
 * moment.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/game.h"
#include "runtime/sdl/desktop.h"
#include "tests/sdl/picture_samples.h"
#include "tests/sdl/png_pixels.h"

namespace {

namespace fs = std::filesystem;

// Searches depth first: a child is tested before its own subtree, and the first match wins, so a
// name deep inside an earlier child hides the same name on a later sibling. The root's own name is
// not tested, and the result is null when nothing matches.
rt::Clip* find_named(rt::Clip& root, const std::string& name) {
    for (const auto& c : root.children()) {
        if (c->name() == name) return c.get();
        if (rt::Clip* found = find_named(*c, name)) return found;
    }
    return nullptr;
}

// A failed write is recorded but does not stop the test, so callers check `error` on the result
// before they trust its pixels.
PngPixels shot(rt::Runtime& runtime, const std::string& name) {
    fs::path path = fs::path(::testing::TempDir()) / name;
    std::string error;
    EXPECT_TRUE(rt::sdl::write_png(runtime, path.string(), error)) << error;
    return PngPixels(path.string());
}

// The point is worked out from the bounds at the time of the call, so a clip still on the move is
// tapped where it stands now. Bounds with x 100 and w 60 give x 130.
void tap_centre(rt::Runtime& runtime, rt::Clip& clip) {
    rt::Rect b = clip.visible_bounds();
    runtime.tap(b.x + b.w / 2, b.y + b.h / 2);
}

// The game's own screens, shot as the script player's `shot` does.
class GameShotTest : public ::testing::Test {
protected:
    GameShotTest() { game.wait_ms(5000); }
    app::Game game;
};

TEST_F(GameShotTest, TitleShowsEveryClipWhereItStands) {
    PngPixels png = shot(game.runtime(), "title.png");
    ASSERT_TRUE(png.error.empty()) << png.error;
    EXPECT_EQ(png.w, static_cast<int>(game.runtime().library().stage().width));
    EXPECT_EQ(png.h, static_cast<int>(game.runtime().library().stage().height));
    PictureSamples samples(game.runtime(), png);
    // Without a minimum count the loop over the failures would also pass when no clip had
    // qualified for sampling.
    EXPECT_GE(samples.checked, 3);
    for (const auto& f : samples.failures) ADD_FAILURE() << f;

    rt::Clip* play = find_named(game.root(), "play_btn");
    ASSERT_NE(play, nullptr);
    ASSERT_NE(play->picture(), nullptr);
    rt::Rect b = play->visible_bounds();
    EXPECT_TRUE(near_color(png.at(static_cast<int>(b.x + 3), static_cast<int>(b.y + b.h - 3)), play->picture()->color));
}

TEST_F(GameShotTest, LevelSelectShowsEachVisibleLevelButtonInItsOpenOrLockedLook) {
    rt::Clip* play = find_named(game.root(), "play_btn");
    ASSERT_NE(play, nullptr);
    tap_centre(game.runtime(), *play);
    game.wait_ms(1100);
    ASSERT_EQ(game.root().current_label(), "levelpage");

    PngPixels png = shot(game.runtime(), "levels.png");
    ASSERT_TRUE(png.error.empty()) << png.error;
    PictureSamples samples(game.runtime(), png);
    for (const auto& f : samples.failures) ADD_FAILURE() << f;

    const double stage_w = game.runtime().stage().width(), stage_h = game.runtime().stage().height();
    int on_screen = 0, open = 0, locked = 0;
    for (int n = 1; n <= 16; ++n) {
        rt::Clip* button = find_named(game.root(), "levl" + std::to_string(n));
        ASSERT_NE(button, nullptr) << "levl" << n;
        const rt::Picture* p = button->picture();
        rt::Rect b = button->visible_bounds();
        // A button partly off the stage is skipped because its corner may have no pixel.
        // PngPixels::at checks only the flat index, so an x of w + 5 would quietly read pixel 5 of
        // the next row.
        if (!p || b.empty() || b.x < 0 || b.y < 0 || b.x + b.w > stage_w || b.y + b.h > stage_h) continue;
        // Frame 2 counts as open and any other frame as locked.
        ++on_screen;
        (button->current_frame() == 2 ? open : locked)++;
        SCOPED_TRACE("levl" + std::to_string(n) + " on frame " + std::to_string(button->current_frame()));
        // Two corners, away from the caption at the centre.
        EXPECT_TRUE(near_color(png.at(static_cast<int>(b.x + 3), static_cast<int>(b.y + 3)), p->color));
        EXPECT_TRUE(near_color(png.at(static_cast<int>(b.x + b.w - 3), static_cast<int>(b.y + b.h - 3)), p->color));
    }
    EXPECT_GE(on_screen, 1);
    // A fresh store opens levels 1 to 13: the first page shows both looks.
    EXPECT_GE(open, 1);
    EXPECT_GE(locked, 1);
}

// A writer keeps its canvas and texts from shot to shot: each later shot
// must still show its own screen, as a first shot of that screen does.
TEST_F(GameShotTest, LaterShotsOfOneWriterShowTheirScreenAsAFirstShotDoes) {
    rt::sdl::PngWriter writer;
    // A failed ASSERT leaves only this lambda, so the screens after it are still compared.
    auto compare = [&](const std::string& name) {
        SCOPED_TRACE(name);
        fs::path path = fs::path(::testing::TempDir()) / (name + "-kept.png");
        std::string error;
        ASSERT_TRUE(writer.write(game.runtime(), path.string(), error)) << error;
        PngPixels kept(path.string()), first = shot(game.runtime(), name + "-first.png");
        ASSERT_TRUE(kept.error.empty() && first.error.empty()) << kept.error << first.error;
        // Compared bit for bit, without the tolerance of near_color.
        EXPECT_EQ(kept.rgb, first.rgb);
    };
    compare("title");
    rt::Clip* play = find_named(game.root(), "play_btn");
    ASSERT_NE(play, nullptr);
    tap_centre(game.runtime(), *play);
    // No wait after the tap: this shot is meant to catch the screen in the middle of its change.
    compare("levels-sliding-in");
    game.wait_ms(1100);
    compare("levels");
    rt::Clip* next = find_named(game.root(), "nextlevel");
    ASSERT_NE(next, nullptr);
    tap_centre(game.runtime(), *next);
    game.wait_ms(1100);
    compare("levels-moved-on");
}

// A remote level whose download fails (the recording network refuses every
// address): the loader's box shows one line, the failure message, in its
// middle.
TEST_F(GameShotTest, AFailedRemoteStartShowsOnlyItsMessageCentredInTheLoader) {
    rt::Clip* play = find_named(game.root(), "play_btn");
    ASSERT_NE(play, nullptr);
    tap_centre(game.runtime(), *play);
    game.wait_ms(100);
    rt::Clip* level5 = find_named(game.root(), "levl5");
    ASSERT_NE(level5, nullptr);
    tap_centre(game.runtime(), *level5);
    game.wait_ms(500);
    rt::Clip* loader = find_named(game.root(), "loader_mc");
    ASSERT_NE(loader, nullptr);
    ASSERT_EQ(loader->current_label(), "failed");

    PngPixels png = shot(game.runtime(), "loader-failed.png");
    ASSERT_TRUE(png.error.empty()) << png.error;
    rt::Rect box = loader->visible_bounds();
    const int bx = static_cast<int>(box.x), by = static_cast<int>(box.y);
    const int bw = static_cast<int>(box.w), bh = static_cast<int>(box.h);
    // The background is taken from the shot itself, two pixels in from the box's corner, so the
    // test does not depend on a fixed colour. That corner must stay free of text.
    const std::uint32_t fill = png.at(bx + 2, by + 2);
    // The extent starts inside out, so the first ink pixel sets all four sides, and x1 stays at -1
    // when there is no ink at all.
    int x0 = bx + bw, x1 = -1, y0 = by + bh, y1 = -1;
    for (int y = by; y < by + bh; ++y)
        for (int x = bx; x < bx + bw; ++x)
            if (!near_color(png.at(x, y), fill, 8)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    ASSERT_GE(x1, 0) << "the loader shows no text";
    EXPECT_GT(x1 - x0, bw / 2) << "the ink is narrower than the failure message";
    EXPECT_LT(y1 - y0, bh / 2) << "more than one line of text";
    // Compares midpoints: ink from 110 to 289 in a box at 100 that is 200 wide gives 199.5 against
    // 200.
    EXPECT_NEAR((x0 + x1) / 2.0, bx + bw / 2.0, 3);
    EXPECT_NEAR((y0 + y1) / 2.0, by + bh / 2.0, 5);
}

}  // namespace
