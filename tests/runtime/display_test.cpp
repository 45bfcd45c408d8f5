/*
 * Drives clips through a live runtime to pin down how timeline frames place and remove children,
 * when frame scripts run, and how pointer input finds a clip, bubbles and becomes a click. The
 * fixture tests share one room asset: they put a Room on the stage, move it by goto, tap or
 * virtual time, then read clip state or the counters their listeners and scripts filled. Children
 * appear only once a clip is on the stage, so the tests look them up after adding it. The last
 * test needs no runtime and feeds small faulty documents straight to an asset library.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/runtime/runtime_fixture.h"

namespace {

// A room with three frames: a door on frames 1-2 (one range), again on
// frame 3 (a second range), a lamp on frame 1 only, a note text field.
const char* room_assets = R"({
  "stage": {"width": 400, "height": 300, "fps": 30},
  "symbols": {
    "Room": {"frames": 3, "labels": {"hall": 1, "den": 2, "attic": 3},
      "pictures": [{"x": 0, "y": 0, "w": 400, "h": 300, "caption": "room"}],
      "children": [
        {"name": "door", "symbol": "Door", "x": 10, "y": 10, "frames": [[1, 2], [3, 3]]},
        {"name": "lamp", "symbol": "Lamp", "x": 200, "y": 10, "frames": 1},
        {"name": "note", "symbol": "Note", "x": 300, "y": 200}
      ]},
    "Door": {"frames": 2, "pictures": [{"x": 0, "y": 0, "w": 50, "h": 80, "caption": "door"}]},
    "Lamp": {"pictures": [{"x": 0, "y": 0, "w": 20, "h": 20, "caption": "lamp"}]},
    "Note": {"text": {"text": "hello"}, "pictures": [{"x": 0, "y": 0, "w": 60, "h": 20}]}
  }
})";

// Shared by reference between the test and the doors it builds, so entries from different clips
// land in one list whose order can be compared.
struct Counter {
    std::vector<std::string> log;
};

// A door that records when it is built and when its frame-1 script runs.
class LoggingDoor : public rt::Clip {
public:
    // Keeps only a reference, so the counter must be alive whenever a door is built or its script
    // runs.
    explicit LoggingDoor(Counter& c) : counter_(c) {}
    void constructed() override {
        counter_.log.push_back("door built");
        // Added while the door is being built, which is early enough for the script to run on the
        // door's first showing of frame 1.
        add_frame_script(1, [this] { counter_.log.push_back("door frame 1"); });
    }

private:
    Counter& counter_;
};

// GoogleTest makes a new fixture object per test, so the runtime, its tree and the log start
// afresh in each one.
class DisplayTest : public ::testing::Test {
protected:
    RuntimeFixture fx{room_assets};
    Counter counter;
};

TEST_F(DisplayTest, ChildrenAreBuiltBeforeTheParentsFrameScript) {
    // Must come before the room reaches the stage, since that is when the timeline makes the door
    // and asks this factory for it.
    fx.runtime->classes().add("Door", [this] { return std::make_shared<LoggingDoor>(counter); });
    auto room = fx.runtime->create("Room", "room");
    room->add_frame_script(1, [&] {
        counter.log.push_back("room frame 1");
        // A failed ASSERT returns from this lambda only, so the rest of the test still runs.
        ASSERT_NE(room->find_child("door"), nullptr);
    });
    EXPECT_TRUE(counter.log.empty()) << "a clip made by code runs nothing before it is on the stage";
    EXPECT_EQ(room->find_child("door"), nullptr);
    fx.runtime->stage().add_child(room);
    // Adding to the stage does all the work at once: the child is built and runs its own frame 1
    // before the parent's script, which may therefore rely on its children.
    EXPECT_EQ(counter.log, (std::vector<std::string>{"door built", "door frame 1", "room frame 1"}));
}

TEST_F(DisplayTest, GotoTheFrameAlreadyShownRunsNoScript) {
    auto room = fx.add_to_stage("Room");
    int runs = 0;
    room->add_frame_script(2, [&] { ++runs; });
    // "den" is the label of frame 2, so these three calls name one frame. Only the first moves the
    // timeline, giving one run; leaving for frame 1 and coming back gives the second.
    room->goto_and_stop("den");
    room->goto_and_stop(2);
    room->goto_and_stop("den");
    EXPECT_EQ(runs, 1);
    room->goto_and_stop(1);
    room->goto_and_stop(2);
    EXPECT_EQ(runs, 2);
}

TEST_F(DisplayTest, PlacementKeepsStateWithinItsRangeAndStartsAfreshOnReentry) {
    auto room = fx.add_to_stage("Room");
    rt::Clip* door = &room->child("door");
    // A weak pointer shows later whether the door was destroyed, without keeping it alive itself.
    std::weak_ptr<rt::Clip> old_door = door->self();
    // Frame and alpha are both moved off their starting values, so that a kept door can be told
    // from a rebuilt one.
    door->goto_and_stop(2);
    door->alpha = 0.5;
    room->goto_and_stop("den");  // same range: the same door
    EXPECT_EQ(&room->child("door"), door);
    EXPECT_EQ(door->current_frame(), 2);
    EXPECT_EQ(room->find_child("lamp"), nullptr) << "the lamp's range ended";
    // Frame 3 lies in the door's second range, [3, 3]. Name and symbol are the same as before, but
    // the placement is another one, so nothing carries over.
    room->goto_and_stop("attic");  // a new range: a fresh door
    rt::Clip& fresh = room->child("door");
    // From here on the raw pointer door dangles and must not be used; fresh refers to the new
    // clip.
    EXPECT_TRUE(old_door.expired()) << "the door of the first range was removed";
    EXPECT_EQ(fresh.current_frame(), 1);
    EXPECT_DOUBLE_EQ(fresh.alpha, 1);
    room->goto_and_stop("hall");
    EXPECT_NE(room->find_child("lamp"), nullptr) << "the lamp is built again on entering its range";
    EXPECT_EQ(room->child("note").text(), "hello");
}

TEST_F(DisplayTest, MissingChildIsAnAssetErrorNamingSymbolAndChild) {
    auto room = fx.add_to_stage("Room");
    try {
        // Unlike find_child, which gives null for an absent name, child throws.
        room->child("window");
        // Without this, a call that returned normally would let the test pass.
        FAIL() << "no error";
    } catch (const rt::AssetError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("Room"), std::string::npos) << m;
        EXPECT_NE(m.find("window"), std::string::npos) << m;
    }
}

TEST_F(DisplayTest, SecondRegistrationOfTheSameHandlerRunsItOnce) {
    auto room = fx.add_to_stage("Room");
    rt::Clip& door = room->child("door");
    int opened = 0, other = 0;
    const int owner = 0;
    // Each turn passes a new lambda object, so the function itself cannot be what marks a repeat;
    // event, owner and name are the same all three times.
    for (int i = 0; i < 3; ++i) door.add_listener(rt::events::mouse_down, &owner, "openDoor", [&](rt::Event&) { ++opened; });
    door.add_listener(rt::events::mouse_down, &owner, "knock", [&](rt::Event&) { ++other; });
    fx.tap_centre(door);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(other, 1);
    // Removal takes the same event, owner and name as the registration, and leaves "knock" of the
    // same owner in place.
    door.remove_listener(rt::events::mouse_down, &owner, "openDoor");
    fx.tap_centre(door);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(other, 2);
}

TEST_F(DisplayTest, PointerEventsBubbleWithTargetAndCurrentTarget) {
    auto room = fx.add_to_stage("Room");
    rt::Clip& door = room->child("door");
    std::vector<std::pair<rt::Clip*, rt::Clip*>> seen;
    const int owner = 0;
    // One recorder serves both clips, so seen also holds the order in which they were told.
    auto record = [&](rt::Event& e) { seen.emplace_back(e.target, e.current_target); };
    door.add_listener(rt::events::mouse_down, &owner, "a", record);
    room->add_listener(rt::events::mouse_down, &owner, "b", record);
    fx.tap_centre(door);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(&door, &door));
    // On the way up the target stays the door that was hit, while the current target becomes the
    // clip whose listener is running.
    EXPECT_EQ(seen[1], std::make_pair(&door, room.get()));
}

TEST_F(DisplayTest, HitTestingHonoursVisibilityMouseFlagsAndPictures) {
    auto room = fx.add_to_stage("Room");
    rt::Clip& door = room->child("door");
    // The door stands at (10, 10) and is 50 by 80, so it covers x 10 to 60 and y 10 to 90.
    const double x = 30, y = 40;  // inside the door
    EXPECT_EQ(fx.runtime->hit_test(x, y), &door);
    door.visible = false;
    EXPECT_EQ(fx.runtime->hit_test(x, y), room.get()) << "a hidden door takes nothing; the room's picture does";
    door.visible = true;
    door.mouse_enabled = false;
    EXPECT_EQ(fx.runtime->hit_test(x, y), room.get()) << "a disabled door passes the tap to its parent";
    door.mouse_enabled = true;
    // With its children shut out, the room answers for the point although the door there is
    // visible and enabled.
    room->mouse_children = false;
    EXPECT_EQ(fx.runtime->hit_test(x, y), room.get());
    room->mouse_children = true;
    door.alpha = 0;
    EXPECT_EQ(fx.runtime->hit_test(x, y), &door) << "a transparent clip still takes taps";
    EXPECT_EQ(fx.runtime->hit_test(399, 299), room.get());
    // Outside the 400 by 300 room picture the answer is the stage itself, not null.
    EXPECT_EQ(fx.runtime->hit_test(500, 500), &fx.runtime->stage());
}

TEST_F(DisplayTest, BlockerAboveAClipTakesItsTaps) {
    auto room = fx.add_to_stage("Room");
    rt::Clip& door = room->child("door");
    int door_taps = 0, blocker_taps = 0;
    const int owner = 0;
    door.add_listener(rt::events::mouse_down, &owner, "open", [&](rt::Event&) { ++door_taps; });
    auto blocker = fx.runtime->create("Room", "blocker");  // a full-stage picture added by code, on top
    blocker->add_listener(rt::events::mouse_down, &owner, "swallow", [&](rt::Event&) { ++blocker_taps; });
    room->add_child(blocker);
    // The blocker is a Room too, so it has its own door at the tapped point. Hiding its children
    // leaves its backdrop picture to take the tap; it must follow add_child, because the children
    // are not there before.
    blocker->child("door").visible = false;
    blocker->child("lamp").visible = false;
    fx.runtime->tap(30, 40);
    EXPECT_EQ(door_taps, 0);
    EXPECT_EQ(blocker_taps, 1);
    // Hiding the blocker, still in the tree, is enough to let the next tap through to the door
    // below.
    blocker->visible = false;
    fx.runtime->tap(30, 40);
    EXPECT_EQ(door_taps, 1);
}

TEST_F(DisplayTest, ClickNeedsPressAndReleaseOnTheSameClip) {
    auto room = fx.add_to_stage("Room");
    rt::Clip& door = room->child("door");
    int clicks = 0, room_clicks = 0;
    const int owner = 0;
    door.add_listener(rt::events::click, &owner, "c", [&](rt::Event& e) {
        if (e.target == &door) ++clicks;
    });
    room->add_listener(rt::events::click, &owner, "c", [&](rt::Event& e) {
        // Checking the target keeps a click that bubbles up from the door out of this count.
        if (e.target == room.get()) ++room_clicks;
    });
    fx.runtime->pointer_down(30, 40);
    fx.runtime->pointer_up(30, 40);
    EXPECT_EQ(clicks, 1);
    fx.runtime->pointer_down(30, 40);
    fx.runtime->pointer_up(390, 290);  // released on the room
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(room_clicks, 0);
    fx.runtime->pointer_down(390, 290);
    fx.runtime->pointer_up(30, 40);  // pressed on the room, released on the door
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(room_clicks, 0);
}

TEST_F(DisplayTest, PlayingTimelineAdvancesOneFramePerDisplayFrameAndLoops) {
    auto room = fx.add_to_stage("Room");
    std::vector<int> frames;
    // The frame number is captured by copy, because the loop variable is gone by the time the
    // script runs.
    for (int f = 1; f <= 3; ++f) room->add_frame_script(f, [&, f] { frames.push_back(f); });
    room->play();
    // Four frames at 30 a second take 133.3 ms; the extra millisecond clears rounding and stays
    // well short of the fifth at 166.7 ms. The room already shows frame 1, so the scripts run for
    // 2, 3, 1, 2.
    fx.runtime->advance_ms(1000.0 / 30 * 4 + 1);
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2}));
}

TEST(AssetLibraryTest, RejectsBadAssetsWithTheirNames) {
    struct Case {
        const char* json;
        // A piece of text the error message must contain, so that an author can find the faulty
        // entry.
        const char* names;
    } cases[] = {
        {R"({"symbols": {"A": {"frames": 0}}})", "A"},
        {R"({"symbols": {"A": {"labels": {"x": 4}}}})", "x"},
        {R"({"symbols": {"A": {"children": [{"name": "k", "symbol": "Nope"}]}}})", "Nope"},
        {R"({"symbols": {"A": {"pictures": [{"color": "red"}]}}})", "colour"},
        {R"({"symbols": {"A": {"pictures": [{"w": 9, "h": 9}], "text": {"align": "middle"}}}})", "alignment 'middle'"},
        {R"({"symbols": {"A": {"text": {"align": "center"}}}})", "needs a picture"},
    };
    for (const auto& c : cases) {
        // A new library per case keeps the symbols of one case from affecting the next.
        rt::AssetLibrary lib;
        try {
            lib.load_json(nlohmann::json::parse(c.json), "case");
            // Either loading or validating may throw; a case passes whichever of the two finds the
            // fault.
            lib.validate();
            // ADD_FAILURE records the failure and goes on, where FAIL would skip the remaining
            // cases.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const rt::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
    }
}

}  // namespace
