/*
 * Hands made-up SDL events straight to WindowInput, with no event loop, and compares what clips on
 * the stage hear with a list of expected strings. Listeners on the door and the room append one
 * line for each event to a shared log, which a test clears between steps. Requests to quit are not
 * in that log: the Back key's is read from the session, the closed window's from the input object.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "runtime/sdl/desktop_app.h"
#include "runtime/sdl/desktop_session.h"
#include "runtime/sdl/pointer_router.h"
#include "runtime/sdl/window_input.h"
#include "tests/runtime/runtime_fixture.h"

namespace {

// A 640 by 360 stage shown in a 1280 by 720 window of SDL's display-less
// driver: window points are twice the stage's.
const char* input_assets = R"({
  "stage": {"width": 640, "height": 360, "fps": 30},
  "symbols": {
    "Room": {
      "pictures": [{"w": 640, "h": 360, "color": "#203040"}],
      "children": [{"name": "door", "symbol": "Door", "x": 200, "y": 100}]
    },
    "Door": {"pictures": [{"w": 80, "h": 140, "color": "#804020"}]}
  }
})";

// Builds a fresh runtime, session, router, input and hidden window for each test, and puts the
// room with its door on the stage. A failed window is not reported here; the tests that need its
// size assert on it themselves.
class WindowInputTest : public ::testing::Test {
protected:
    WindowInputTest() : fx(input_assets) {
        // SDL reads this variable when the video subsystem starts, so it has to be set before the
        // next line.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        video_ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        window = SDL_CreateWindow("input test", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
        session = std::make_shared<rt::sdl::DesktopSession>();
        // The runtime's app service is tied to the session, which is how a test can see that the
        // runtime asked to leave.
        fx.runtime->services().app = std::make_shared<rt::sdl::DesktopApp>(session);
        router = std::make_unique<rt::sdl::PointerRouter>(*fx.runtime, session.get());
        input = std::make_unique<rt::sdl::WindowInput>(*fx.runtime, *router, window);

        room = fx.add_to_stage("Room", "room");
        rt::Clip& door = room->child("door");
        for (const char* type : {rt::events::mouse_down, rt::events::mouse_up, rt::events::click})
            door.add_listener(type, this, "log", [this, type](rt::Event& e) {
                // Coordinates are cut to whole numbers to keep the expected strings free of
                // decimals.
                seen.push_back(std::string("door ") + type + " " + std::to_string(static_cast<int>(e.stage_x)) + "," +
                               std::to_string(static_cast<int>(e.stage_y)));
            });
        room->add_listener(rt::events::key_down, this, "log",
                           [this](rt::Event& e) { seen.push_back("key " + std::to_string(e.key_code)); });
        room->add_listener(rt::events::activate, this, "log", [this](rt::Event&) { seen.push_back("activate"); });
        room->add_listener(rt::events::deactivate, this, "log", [this](rt::Event&) { seen.push_back("deactivate"); });
        room->add_listener(rt::events::accelerometer, this, "log", [this](rt::Event& e) {
            // to_string writes six decimals and four characters are kept, so -0.500000 becomes
            // "-0.5" while 0.500000 becomes "0.50".
            seen.push_back("tilt " + std::to_string(e.accel_x).substr(0, 4));
        });
    }
    // Members are destroyed only after this body has run, so without the reset the input would
    // outlive the window it was given. The video subsystem is released only if its start
    // succeeded, because SDL counts starts and stops.
    ~WindowInputTest() override {
        input.reset();
        if (window) SDL_DestroyWindow(window);
        if (video_ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // Sends one key event. SDL marks the extra key-downs of a held key with repeat, and the tests
    // use it to tell a press from holding.
    void key(SDL_Keycode sym, bool repeat = false, Uint32 type = SDL_KEYDOWN) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        input->handle(e);
    }
    void window_event(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        input->handle(e);
    }
    // x and y are window points, not stage ones. which names the mouse: 0 here for an ordinary
    // one, SDL_TOUCH_MOUSEID for the copies SDL makes of touches.
    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        input->handle(e);
    }
    // SDL gives finger positions as fractions of the window, so 0.375 of 1280 is window x 480 and
    // stage x 240.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        input->handle(e);
    }

    // The order matters at the end of a test: members go from last to first, so the input and the
    // router are gone before the session and the runtime they point to.
    RuntimeFixture fx;
    bool video_ok = false;
    SDL_Window* window = nullptr;
    std::shared_ptr<rt::sdl::DesktopSession> session;
    std::unique_ptr<rt::sdl::PointerRouter> router;
    std::unique_ptr<rt::sdl::WindowInput> input;
    rt::ClipPtr room;
    std::vector<std::string> seen;
};

using Seen = std::vector<std::string>;

TEST_F(WindowInputTest, MousePressAndReleaseAreMappedOntoTheStretchedStage) {
    ASSERT_TRUE(window) << SDL_GetError();
    mouse(SDL_MOUSEBUTTONDOWN, 480, 340);  // stage 240,170: the door
    // Window 482,344 halves to stage 241,172. The release is a little away from the press but
    // still on the door, so it counts as a click.
    mouse(SDL_MOUSEBUTTONUP, 482, 344);
    EXPECT_EQ(seen, (Seen{"door mouseDown 240,170", "door mouseUp 241,172", "door click 241,172"}));

    // A window stretched to three times the width maps x alone.
    seen.clear();
    // No window event is passed on, so the new size has to come from the window itself. The scale
    // is now 1920 / 640 = 3 across and 360 / 360 = 1 down.
    SDL_SetWindowSize(window, 1920, 360);
    mouse(SDL_MOUSEBUTTONDOWN, 720, 170);
    mouse(SDL_MOUSEBUTTONUP, 720, 170);
    EXPECT_EQ(seen, (Seen{"door mouseDown 240,170", "door mouseUp 240,170", "door click 240,170"}));

    // Other buttons, and SDL's mouse copies of touches, are not taps.
    seen.clear();
    mouse(SDL_MOUSEBUTTONDOWN, 720, 170, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONUP, 720, 170, SDL_BUTTON_RIGHT);
    // If these copies counted, one touch could be heard twice, as a finger and as a mouse.
    mouse(SDL_MOUSEBUTTONDOWN, 720, 170, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    mouse(SDL_MOUSEBUTTONUP, 720, 170, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    EXPECT_EQ(seen, Seen{});
}

TEST_F(WindowInputTest, OneFingerAtATimeTaps) {
    ASSERT_TRUE(window) << SDL_GetError();
    finger(SDL_FINGERDOWN, 7, 0.375f, 0.5f);  // stage 240,180
    finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);    // a second finger plays no part
    // Finger 8 lifts while finger 7 is still down, and that must not end finger 7's press.
    finger(SDL_FINGERUP, 8, 0.9f, 0.9f);
    finger(SDL_FINGERUP, 7, 0.375f, 0.5f);
    EXPECT_EQ(seen, (Seen{"door mouseDown 240,180", "door mouseUp 240,180", "door click 240,180"}));
}

TEST_F(WindowInputTest, EscapeAndTheBackKeyAreTheBackKey) {
    key(SDLK_ESCAPE);
    key(SDLK_ESCAPE, true);  // held down: no more
    key(SDLK_ESCAPE, false, SDL_KEYUP);
    key(SDLK_AC_BACK);
    key(SDLK_a);
    const std::string back = "key " + std::to_string(rt::keys::back);
    // Five events give two lines: the repeat, the release and the A key add nothing.
    EXPECT_EQ(seen, (Seen{back, back}));
    // Nothing prevented the Back key's default: the app leaves, as a phone's would.
    EXPECT_TRUE(session->quit_requested());
}

TEST_F(WindowInputTest, BackKeyWhoseDefaultIsPreventedLeavesTheAppRunning) {
    // Added beside the fixture's logging listener, which leaves the default alone; this one call
    // makes the difference from the test above.
    room->add_listener(rt::events::key_down, room.get(), "keep", [](rt::Event& e) { e.prevent_default(); });
    key(SDLK_ESCAPE);
    EXPECT_FALSE(session->quit_requested());
}

TEST_F(WindowInputTest, ArrowKeysGiveOneSidewaysReadingEachWithoutASensor) {
    // The arrow keys stand in for a tilt sensor only where there is none, so a machine that has
    // one cannot run this check.
    if (input->has_sensor()) GTEST_SKIP() << "this machine has an accelerometer";
    key(SDLK_LEFT);
    key(SDLK_LEFT, true);
    key(SDLK_RIGHT);
    key(SDLK_RIGHT, false, SDL_KEYUP);
    EXPECT_EQ(seen, (Seen{"tilt -0.5", "tilt 0.50"}));
}

TEST_F(WindowInputTest, FocusAndMinimisingDeactivateAndActivateOncePerChange) {
    struct Case {
        std::vector<SDL_WindowEventID> events;
        Seen expected;
    };
    const Case cases[] = {
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, {"deactivate", "activate"}},
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED},
         {"deactivate", "activate"}},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, {"deactivate", "activate"}},
        {{SDL_WINDOWEVENT_FOCUS_GAINED}, {}},  // the game starts in the foreground
        {{SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_MOVED}, {}},
    };
    // The rows share one input object, so each must leave the app in the foreground for the next.
    // In the second row two causes overlap, lost focus and minimising, and still give one line
    // each way.
    for (const Case& c : cases) {
        seen.clear();
        for (auto e : c.events) window_event(e);
        EXPECT_EQ(seen, c.expected) << "case of " << c.events.size() << " events starting with " << c.events[0];
    }
}

TEST_F(WindowInputTest, ClosingTheWindowQuits) {
    EXPECT_FALSE(input->quit_requested());
    SDL_Event e{};
    e.type = SDL_QUIT;
    input->handle(e);
    EXPECT_TRUE(input->quit_requested());
}

}  // namespace
