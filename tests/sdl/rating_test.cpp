/*
 * Tests the rating prompt as an overlay of a desktop session, from the texts it is given to what
 * its buttons leave in the store. A prompt is created, then shown, then laid out; only then are
 * its button bounds used to aim a press through the pointer router. The backdrop under it counts
 * the presses that get past the prompt, and the recorded services tell whether the browser was
 * opened.
 */
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "runtime/file_store.h"
#include "runtime/sdl/desktop_session.h"
#include "runtime/sdl/pointer_router.h"
#include "runtime/sdl/rating_stand_in.h"
#include "tests/runtime/runtime_fixture.h"
#include "tests/sdl/overlay_frame.h"
#include "tests/sdl/png_pixels.h"

namespace {

namespace fs = std::filesystem;
using rt::sdl::RatingStandIn;

const char* rating_assets = R"({
  "stage": {"width": 1280, "height": 720, "fps": 30},
  "symbols": {"Backdrop": {"pictures": [{"w": 1280, "h": 720, "color": "#336699"}]}}
})";

const rt::RatingTexts texts{"", "Rate This App", "If you like this app, please rate it!", "Rate Now", "Ask Me Later",
                            "Don't ask again"};
const std::string store_page = "https://store.example/app";

class RatingTest : public ::testing::Test {
protected:
    RatingTest() : fx(rating_assets) {
        // The backdrop covers the whole stage, so a press that passes the prompt lands on it
        // wherever it falls.
        backdrop = fx.add_to_stage("Backdrop", "backdrop");
        backdrop->add_listener(rt::events::mouse_down, this, "count", [this](rt::Event&) { ++stage_presses; });
    }

    // Nothing here takes a prompt off the session again. When a test makes several, each earlier
    // one has to be closed before the next is tapped.
    std::shared_ptr<RatingStandIn> make_prompt(std::shared_ptr<rt::StoreService> store) {
        auto prompt = std::make_shared<RatingStandIn>(store, fx.services.browser, store_page, log);
        session.add_overlay(prompt);
        return prompt;
    }

    // Press and release at the centre of the prompt's button with this text.
    void tap_button(RatingStandIn& prompt, const std::string& label) {
        // The bounds are read right after this layout. Its size equals the stage size in the
        // assets, so they can be used as pointer positions as they are.
        prompt.lay_out(1280, 720);
        for (const auto& b : prompt.buttons().buttons())
            if (b.label == label) {
                // A router of its own for each tap, so no half-finished press carries over.
                rt::sdl::PointerRouter router(*fx.runtime, &session);
                router.down(b.bounds.x + b.bounds.w / 2, b.bounds.y + b.bounds.h / 2);
                router.up(b.bounds.x + b.bounds.w / 2, b.bounds.y + b.bounds.h / 2);
                return;
            }
        ADD_FAILURE() << "no button \"" << label << "\"";
    }

    std::ostringstream log;
    RuntimeFixture fx;
    rt::sdl::DesktopSession session;
    rt::ClipPtr backdrop;
    int stage_presses = 0;
};

TEST_F(RatingTest, EachButtonClosesThePromptByItsOwnRule) {
    struct Case {
        const char* button;
        bool rated;
        bool opens_store_page;
    };
    // The two outcomes are independent: "Don't ask again" counts as rated although it opens no
    // page.
    const Case cases[] = {
        {"Rate Now", true, true},
        {"Ask Me Later", false, false},
        {"Don't ask again", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The log is shared by all cases. Left uncleared, the page opened by "Rate Now" would
        // still be counted in the two cases after it, which expect 0.
        fx.services.log.clear();
        // A new store for each case, or the rated mark of the first would still be set in the
        // second.
        auto store = std::make_shared<rt::RecordingStoreService>(fx.services.log);
        auto prompt = make_prompt(store);
        prompt->create(texts, 0, 6, 0);
        prompt->show("Rate This App", "Please rate my app!");
        ASSERT_TRUE(prompt->prompt_showing());

        tap_button(*prompt, c.button);
        EXPECT_FALSE(prompt->prompt_showing());
        EXPECT_EQ(prompt->rated(), c.rated);
        EXPECT_EQ(fx.services.log.count("browser open " + store_page), c.opens_store_page ? 1 : 0);
        // Looks at what was flushed and not just at what was set, since only flushed values count
        // as kept.
        auto kept = store->store(RatingStandIn::store_name).flushed();
        EXPECT_EQ(kept.count(RatingStandIn::rated_key), c.rated ? 1u : 0u) << "rated must be flushed to its store";
        // The counter is not reset between cases, so a press that leaks in one case also fails
        // those after it.
        EXPECT_EQ(stage_presses, 0) << "the prompt's tap reached the stage";
    }
}

TEST_F(RatingTest, PromptShowsTheTextsItIsGivenAndHoldsTheStageUntilAnswered) {
    auto prompt = make_prompt(std::make_shared<rt::RecordingStoreService>(fx.services.log));
    prompt->create(texts, 0, 6, 0);
    EXPECT_EQ(log.str(), "rating create \"\" \"Rate This App\" \"If you like this app, please rate it!\" \"Rate Now\" "
                         "\"Ask Me Later\" \"Don't ask again\" 0 6 0\n");
    prompt->show("Rate This App", "Please rate my app!");
    EXPECT_EQ(prompt->title(), "Rate This App");
    EXPECT_EQ(prompt->message(), "Please rate my app!");
    prompt->lay_out(1280, 720);
    const auto& buttons = prompt->buttons().buttons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0].label, "Rate Now");
    EXPECT_EQ(buttons[1].label, "Ask Me Later");
    EXPECT_EQ(buttons[2].label, "Don't ask again");

    // Drawn above the stage: each button in its colour, with its text on it.
    OverlayFrame frame(*fx.runtime, session);
    ASSERT_TRUE(frame.error.empty()) << frame.error;
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.label);
        EXPECT_TRUE(near_color(frame.at(b.bounds.x + 2, b.bounds.y + 2), 0x3060c0));
        // Counts nearly white pixels along the button's middle line. With a tolerance of 60 each
        // channel must be at least 195, which the button's own 0x3060c0 misses in all three.
        int light = 0;
        for (double x = b.bounds.x; x < b.bounds.x + b.bounds.w; ++x)
            if (near_color(frame.at(x, b.bounds.y + b.bounds.h / 2), 0xffffff, 60)) ++light;
        EXPECT_GT(light, 3) << "no text across the button";
    }
    EXPECT_FALSE(near_color(frame.at(20, 20), 0x336699, 10)) << "the stage is not dimmed";

    // Pressing one button and releasing on another does nothing.
    rt::sdl::PointerRouter router(*fx.runtime, &session);
    router.down(buttons[0].bounds.x + 5, buttons[0].bounds.y + 5);
    router.up(buttons[1].bounds.x + 5, buttons[1].bounds.y + 5);
    EXPECT_TRUE(prompt->prompt_showing());
    EXPECT_FALSE(prompt->rated());
    // A press beside the buttons must neither close the prompt nor fall through to the backdrop.
    router.down(20, 20);
    router.up(20, 20);
    EXPECT_TRUE(prompt->prompt_showing());
    EXPECT_EQ(stage_presses, 0);
}

TEST_F(RatingTest, RatedHoldsAcrossARestartOnTheFileStore) {
    fs::path dir = fs::path(::testing::TempDir()) / "rating-store";
    // A rated mark left by an earlier run would fail the first check below.
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        auto store = std::make_shared<rt::FileStoreService>(dir);
        auto prompt = make_prompt(store);
        EXPECT_FALSE(prompt->rated());
        prompt->create(texts, 0, 6, 0);
        prompt->show("Rate This App", "Please rate my app!");
        tap_button(*prompt, "Don't ask again");
        EXPECT_TRUE(prompt->rated());
    }
    auto restarted = std::make_shared<rt::FileStoreService>(dir);
    // This prompt is never created, shown or added to a session, so its answer can come only from
    // the directory the first one wrote to.
    RatingStandIn again(restarted, fx.services.browser, store_page, log);
    EXPECT_TRUE(again.rated());
    // The game's progress store is a store of its own, untouched.
    EXPECT_FALSE(fs::exists(dir / "Plovrin.json"));
}

}  // namespace
