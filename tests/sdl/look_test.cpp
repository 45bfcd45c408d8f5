/*
 * Checks the hash that stands for what the stage looks like: it must stay equal while nothing
 * visible changes and differ after each change that would be drawn. The tests build the small room
 * below, take a hash, change something and take another. Overlays count as well, once a session is
 * passed in.
 */
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "runtime/sdl/advert_stand_in.h"
#include "runtime/sdl/desktop_session.h"
#include "runtime/sdl/stage_renderer.h"
#include "tests/runtime/runtime_fixture.h"

namespace {

// The window draws a display frame only when its look differs from the
// picture on screen: every change the renderer would show must change it.
const char* look_assets = R"({
  "stage": {"width": 400, "height": 300, "fps": 30},
  "symbols": {
    "Room": {
      "pictures": [{"w": 400, "h": 300, "color": "#ffffff"}],
      "children": [
        {"name": "box", "symbol": "Box", "x": 20, "y": 20},
        {"name": "label", "symbol": "Label", "x": 200, "y": 250}
      ]
    },
    "Box": {"frames": 2, "pictures": [{"frames": 1, "w": 50, "h": 50, "color": "#ff0000"},
                                      {"frames": 2, "w": 50, "h": 50, "color": "#00ff00"}]},
    "Label": {"text": {"text": "0", "size": 20, "color": "#000000"}}
  }
})";

// Starts a new hash on each call and feeds it the stage first, then the session's overlays. A null
// session leaves the overlays out, so compare only values that were taken with the same session
// argument.
std::uint64_t look_of(rt::Stage& stage, rt::sdl::DesktopSession* session = nullptr) {
    rt::sdl::LookHash hash;
    rt::sdl::add_stage_look(hash, stage);
    if (session) session->add_look(hash);
    return hash.value();
}

TEST(StageLook, StillScreenKeepsItsLook) {
    RuntimeFixture fx(look_assets);
    auto room = fx.add_to_stage("Room", "room");
    std::uint64_t still = look_of(fx.runtime->stage());
    fx.runtime->advance_ms(1000);  // thirty display frames of nothing
    EXPECT_EQ(look_of(fx.runtime->stage()), still);

    // A hidden clip's own changes show nothing, so they redraw nothing.
    rt::Clip& box = room->child("box");
    // Hiding the box is itself a visible change, so the reference value is taken after this line
    // and not before it.
    box.visible = false;
    std::uint64_t hidden = look_of(fx.runtime->stage());
    box.x += 10;
    box.goto_and_stop(2);
    box.glow = rt::Glow{};
    EXPECT_EQ(look_of(fx.runtime->stage()), hidden);
}

TEST(StageLook, EveryVisibleChangeChangesTheLook) {
    struct Change {
        const char* what;
        std::function<void(RuntimeFixture&, rt::Clip& room)> apply;
    };
    // The steps are small on purpose: half a pixel in y must already count. The last entry adds a
    // child that is already there, which changes only its place among its siblings.
    const Change changes[] = {
        {"x", [](RuntimeFixture&, rt::Clip& room) { room.child("box").x += 1; }},
        {"y", [](RuntimeFixture&, rt::Clip& room) { room.child("box").y += 0.5; }},
        {"alpha", [](RuntimeFixture&, rt::Clip& room) { room.child("box").alpha = 0.5; }},
        {"parent's alpha", [](RuntimeFixture&, rt::Clip& room) { room.alpha = 0.9; }},
        {"parent moved", [](RuntimeFixture&, rt::Clip& room) { room.x = 5; }},
        {"visible", [](RuntimeFixture&, rt::Clip& room) { room.child("box").visible = false; }},
        {"frame", [](RuntimeFixture&, rt::Clip& room) { room.child("box").goto_and_stop(2); }},
        {"text", [](RuntimeFixture&, rt::Clip& room) { room.child("label").set_text("1"); }},
        {"glow", [](RuntimeFixture&, rt::Clip& room) { room.child("box").glow = rt::Glow{}; }},
        {"child added", [](RuntimeFixture& fx, rt::Clip& room) { room.add_child(fx.runtime->create("Box", "extra")); }},
        {"child removed", [](RuntimeFixture&, rt::Clip& room) { room.remove_child(&room.child("box")); }},
        {"display order", [](RuntimeFixture&, rt::Clip& room) { room.add_child(room.child("box").self()); }},
    };
    for (const Change& c : changes) {
        // Each change gets a fresh room, so `before` belongs to an untouched tree and no change
        // can build on or cancel an earlier one.
        RuntimeFixture fx(look_assets);
        auto room = fx.add_to_stage("Room", "room");
        std::uint64_t before = look_of(fx.runtime->stage());
        c.apply(fx, *room);
        EXPECT_NE(look_of(fx.runtime->stage()), before) << c.what;
    }
}

TEST(StageLook, OverlaysThatAppearOrGoChangeTheLook) {
    RuntimeFixture fx(look_assets);
    fx.add_to_stage("Room", "room");
    std::ostringstream log;
    auto adverts = std::make_shared<rt::sdl::AdvertStandIn>(log);
    rt::sdl::DesktopSession session;
    session.add_overlay(adverts);

    // The overlay is already part of the session here, so the next difference comes from the
    // banner showing and not from the overlay being added.
    std::uint64_t plain = look_of(fx.runtime->stage(), &session);
    adverts->show_banner();
    std::uint64_t banner = look_of(fx.runtime->stage(), &session);
    EXPECT_NE(banner, plain);
    adverts->load_interstitial();
    fx.runtime->advance_ms(1000);
    EXPECT_EQ(look_of(fx.runtime->stage(), &session), banner) << "a load in the background shows nothing";
    adverts->show_interstitial();
    // Compared with the banner's look, not the plain one: the interstitial must change the picture
    // even while a banner is up.
    EXPECT_NE(look_of(fx.runtime->stage(), &session), banner);
}

}  // namespace
