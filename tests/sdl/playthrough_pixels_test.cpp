// Every screen of the built-in levels' play-throughs drawn by the fast draw and by
// the plain reference draw, compared pixel for pixel: the fast draw leaves
// out what opaque pictures hide, so a fault in what it leaves out shows
// here as a changed picture somewhere in the game.
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/game.h"
#include "app/script_player.h"
#include "runtime/sdl/advert_stand_in.h"
#include "runtime/sdl/desktop_session.h"
#include "runtime/sdl/font_file.h"
#include "runtime/sdl/frame.h"
#include "runtime/sdl/stage_renderer.h"
#include "shell/level_numbers.h"
#include "tests/common/playthrough_opening.h"
#include "tests/sdl/canvas.h"

namespace {

// Longest stretch of virtual time played between two comparisons: a wait
// is cut into steps so that fades and slides are compared on their way.
constexpr int step_ms = 100;

// A game's stage drawn both ways, each on a canvas with its own texts.
class TwoDraws {
public:
    explicit TwoDraws(rt::Runtime& runtime)
        : runtime_(runtime),
          w_(static_cast<int>(std::lround(runtime.stage().width()))),
          h_(static_cast<int>(std::lround(runtime.stage().height()))),
          fast_(w_, h_),
          plain_(w_, h_) {
        std::string error;
        font_ = rt::sdl::find_font_file(rt::sdl::default_font_family, error);
        if (font_.empty()) error_ = error;
        if (!fast_.ok() || !plain_.ok()) error_ = SDL_GetError();
        if (!error_.empty()) return;
        fast_texts_ = std::make_unique<rt::sdl::TextCache>(fast_.renderer, font_);
        plain_texts_ = std::make_unique<rt::sdl::TextCache>(plain_.renderer, font_);
    }
    ~TwoDraws() {
        fast_texts_.reset();
        plain_texts_.reset();
    }
    const std::string& error() const { return error_; }

    // Both pictures of the stage (and the session's overlays), and how they differ.
    PixelDiff compare(rt::sdl::DesktopSession* session = nullptr) {
        rt::Stage& stage = runtime_.stage();
        rt::sdl::render_frame(fast_.renderer, *fast_texts_, stage, w_, h_, session, rt::sdl::DrawMode::fast);
        rt::sdl::render_frame(plain_.renderer, *plain_texts_, stage, w_, h_, session, rt::sdl::DrawMode::plain);
        SDL_RenderPresent(fast_.renderer);
        SDL_RenderPresent(plain_.renderer);
        return PixelDiff(fast_, plain_);
    }

private:
    rt::Runtime& runtime_;
    int w_, h_;
    Canvas fast_, plain_;
    std::string font_, error_;
    std::unique_ptr<rt::sdl::TextCache> fast_texts_, plain_texts_;
};

std::uint64_t look_of(rt::Stage& stage) {
    rt::sdl::LookHash hash;
    rt::sdl::add_stage_look(hash, stage);
    return hash.value();
}

// One level's play-through, line by line, with waits in steps; after every
// step that changed the look of the stage, both draws are compared.
class PlayThroughPixels : public ::testing::TestWithParam<int> {};

TEST_P(PlayThroughPixels, FastDrawShowsEveryScreenAsThePlainDrawDoes) {
    const std::string path = level_test::playthrough_path(ESCAPE_SOURCE_DIR, GetParam());
    std::ifstream script(path);
    ASSERT_TRUE(script) << path;
    app::Game game;
    TwoDraws draws(game.runtime());
    ASSERT_EQ(draws.error(), "");

    int screens = 0, number = 0;
    std::uint64_t compared_look = 0;
    auto compare = [&](const std::string& where) {
        std::uint64_t look = look_of(game.runtime().stage());
        if (screens > 0 && look == compared_look) return true;
        compared_look = look;
        ++screens;
        PixelDiff diff = draws.compare();
        EXPECT_EQ(diff.count, 0) << where << ": " << diff.describe();
        return diff.count == 0;
    };
    auto play = [&](const std::string& line) {
        std::ostringstream out, err;
        EXPECT_EQ(app::run_script_text(game, line, out, err), 0) << err.str();
        return err.str().empty();
    };

    compare("before the first line");
    std::string line;
    while (std::getline(script, line)) {
        ++number;
        const std::string where = "line " + std::to_string(number) + " (" + line + ")";
        std::istringstream words(line);
        std::string command;
        int ms = 0;
        if (words >> command && command == "wait" && words >> ms && ms > step_ms) {
            for (int left = ms; left > 0; left -= step_ms) {
                game.wait_ms(std::min(left, step_ms));
                if (!compare(where)) return;
            }
            continue;
        }
        if (!play(line) || !compare(where)) return;
    }
    // A level's play-through shows hundreds of screens.
    EXPECT_GE(screens, 200);
    std::cout << "level " << GetParam() << ": " << screens << " screens compared over " << number << " lines\n";
}

INSTANTIATE_TEST_SUITE_P(Levels, PlayThroughPixels, ::testing::Range(1, shell::last_local_level + 1),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

// The desktop's advert overlays drawn over a level's hub: a banner, then a
// translucent interstitial over the whole stage.
TEST(OverlayPixels, AdvertsOverAHubShowAsInThePlainDraw) {
    app::Game game;
    std::ostringstream out, err;
    const std::string opening =
        level_test::script_until(level_test::playthrough_path(ESCAPE_SOURCE_DIR, 1), "expect scene bg1");
    ASSERT_EQ(app::run_script_text(game, opening, out, err), 0) << err.str();
    TwoDraws draws(game.runtime());
    ASSERT_EQ(draws.error(), "");
    std::ostringstream log;
    auto adverts = std::make_shared<rt::sdl::AdvertStandIn>(log);
    rt::sdl::DesktopSession session;
    session.add_overlay(adverts);

    adverts->show_banner();
    PixelDiff banner = draws.compare(&session);
    EXPECT_EQ(banner.count, 0) << "banner: " << banner.describe();
    adverts->load_interstitial();
    adverts->show_interstitial();
    PixelDiff interstitial = draws.compare(&session);
    EXPECT_EQ(interstitial.count, 0) << "interstitial: " << interstitial.describe();
}

}  // namespace
