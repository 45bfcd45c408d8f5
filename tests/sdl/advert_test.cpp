#include <sstream>

#include <gtest/gtest.h>

#include "runtime/banner.h"
#include "runtime/sdl/advert_stand_in.h"
#include "runtime/sdl/desktop_session.h"
#include "runtime/sdl/pointer_router.h"
#include "tests/runtime/runtime_fixture.h"
#include "tests/sdl/overlay_frame.h"
#include "tests/sdl/png_pixels.h"

namespace {

using rt::sdl::AdvertStandIn;

// A 1280 by 720 stage covered by one backdrop clip that counts its presses.
const char* advert_assets = R"({
  "stage": {"width": 1280, "height": 720, "fps": 30},
  "symbols": {
    "Backdrop": {"pictures": [{"w": 1280, "h": 720, "color": "#336699"}]}
  }
})";

class AdvertTest : public ::testing::Test {
protected:
    AdvertTest() : fx(advert_assets), router(*fx.runtime, &session) {
        adverts = std::make_shared<AdvertStandIn>(log);
        session.add_overlay(adverts);
        backdrop = fx.add_to_stage("Backdrop", "backdrop");
        // Counts on mouse_down, so one tap adds one and the release plays no part in the number.
        backdrop->add_listener(rt::events::mouse_down, this, "count", [this](rt::Event&) { ++stage_presses; });
    }
    void tap(double x, double y) {
        router.down(x, y);
        router.up(x, y);
    }

    // Members are built in this order and destroyed in reverse: the router is handed the runtime
    // and the session, so both stand before it, and the log outlives the adverts pointer held
    // here.
    std::ostringstream log;
    RuntimeFixture fx;
    rt::sdl::DesktopSession session;
    rt::sdl::PointerRouter router;
    std::shared_ptr<AdvertStandIn> adverts;
    rt::ClipPtr backdrop;
    int stage_presses = 0;
};

TEST_F(AdvertTest, InterstitialIsReadyOneSecondOfVirtualTimeAfterItsLoadStarts) {
    EXPECT_FALSE(adverts->interstitial_ready());
    fx.runtime->advance_ms(5000);
    EXPECT_FALSE(adverts->interstitial_ready()) << "nothing loads before it is asked to";

    adverts->load_interstitial();
    // One millisecond short of the second. Had the repeated load restarted the wait, the advert
    // would be ready at 1999 ms, and the single millisecond added below would not be enough.
    fx.runtime->advance_ms(999);
    EXPECT_FALSE(adverts->interstitial_ready());
    adverts->load_interstitial();  // a second request does not start the wait again
    fx.runtime->advance_ms(1);
    EXPECT_TRUE(adverts->interstitial_ready());

    // Showing uses it up; the next one needs a load and another second.
    adverts->show_interstitial();
    EXPECT_TRUE(adverts->interstitial_showing());
    EXPECT_FALSE(adverts->interstitial_ready());
    // The next load is asked for while the first interstitial is still showing, and its second
    // runs all the same: not ready after 500 ms, ready after 500 + 500.
    adverts->load_interstitial();
    fx.runtime->advance_ms(500);
    EXPECT_FALSE(adverts->interstitial_ready());
    fx.runtime->advance_ms(500);
    EXPECT_TRUE(adverts->interstitial_ready());
}

TEST_F(AdvertTest, ShowingWithNoneReadyShowsNothing) {
    adverts->show_interstitial();
    EXPECT_FALSE(adverts->interstitial_showing());
    adverts->load_interstitial();
    // 400 ms of the 1000 have passed, so a show during loading is turned down just like one
    // without a load.
    fx.runtime->advance_ms(400);
    adverts->show_interstitial();
    EXPECT_FALSE(adverts->interstitial_showing());
    EXPECT_NE(log.str().find("adverts show_interstitial (none ready)"), std::string::npos) << log.str();
}

TEST_F(AdvertTest, BannerStandsAtTheBottomCentreAndTakesTheTapsOnIt) {
    // Centred and flush with the bottom edge: x = (1280 - 320) / 2 = 480 and y = 720 - 50 = 670,
    // so the banner ends at x = 800.
    rt::Rect b = rt::banner_bounds(1280, 720);
    EXPECT_DOUBLE_EQ(b.x, 480);
    EXPECT_DOUBLE_EQ(b.y, 670);
    EXPECT_DOUBLE_EQ(b.w, 320);
    EXPECT_DOUBLE_EQ(b.h, 50);

    {
        OverlayFrame before(*fx.runtime, session);
        EXPECT_TRUE(near_color(before.at(485, 715), 0x336699)) << "no banner before it is shown";
    }
    adverts->show_banner();
    OverlayFrame frame(*fx.runtime, session);
    ASSERT_TRUE(frame.error.empty()) << frame.error;
    // The samples lie 5 pixels inside two opposite corners, then 5 pixels beyond the left, right
    // and top edges, which pins the drawn banner to its bounds.
    EXPECT_TRUE(near_color(frame.at(485, 715), 0xe8e8e8));
    EXPECT_TRUE(near_color(frame.at(795, 675), 0xe8e8e8));
    EXPECT_TRUE(near_color(frame.at(475, 715), 0x336699));
    EXPECT_TRUE(near_color(frame.at(805, 715), 0x336699));
    EXPECT_TRUE(near_color(frame.at(640, 665), 0x336699));

    tap(640, 700);
    EXPECT_EQ(stage_presses, 0) << "a tap on the banner reaches the stage";
    // Just above the banner (660 < 670) and just left of it (470 < 480): both presses reach the
    // backdrop.
    tap(640, 660);
    tap(470, 700);
    EXPECT_EQ(stage_presses, 2);
}

TEST_F(AdvertTest, InterstitialCoversTheStageUntilItsCloseButtonIsTapped) {
    adverts->load_interstitial();
    fx.runtime->advance_ms(1000);
    adverts->show_interstitial();
    {
        OverlayFrame frame(*fx.runtime, session);
        EXPECT_FALSE(near_color(frame.at(100, 400), 0x336699, 20)) << "the stage shows through";
    }
    tap(100, 400);
    EXPECT_EQ(stage_presses, 0);
    EXPECT_TRUE(adverts->interstitial_showing());

    rt::Rect close = AdvertStandIn::close_bounds(1280, 720);
    double cx = close.x + close.w / 2, cy = close.y + close.h / 2;
    EXPECT_TRUE(router.hand_cursor(cx, cy));
    EXPECT_FALSE(router.hand_cursor(100, 400));

    // A press on the button released elsewhere does not close it.
    router.down(cx, cy);
    router.up(100, 400);
    EXPECT_TRUE(adverts->interstitial_showing());

    tap(cx, cy);
    EXPECT_FALSE(adverts->interstitial_showing());
    EXPECT_EQ(stage_presses, 0) << "the closing tap reaches the stage";
    OverlayFrame after(*fx.runtime, session);
    EXPECT_TRUE(near_color(after.at(100, 400), 0x336699));
    // Three presses were swallowed while the interstitial stood; this one counts, so closing gives
    // the stage its input back.
    tap(100, 400);
    EXPECT_EQ(stage_presses, 1);
}

TEST_F(AdvertTest, HandCursorFollowsTheButtonLookOfTheClipUnderThePointer) {
    EXPECT_FALSE(router.hand_cursor(300, 300));
    // The backdrop keeps this look to the end, so the last check can turn false only because of
    // the banner over (640, 700).
    backdrop->button_mode = true;
    EXPECT_TRUE(router.hand_cursor(300, 300));
    adverts->show_banner();
    EXPECT_FALSE(router.hand_cursor(640, 700)) << "the banner hides the clip beneath it";
}

}  // namespace
