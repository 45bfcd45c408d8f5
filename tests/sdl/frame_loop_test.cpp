// The window's frame loop decided in virtual time: the real loop, driven by
// a virtual clock and a presenter that records what it is asked to show.
// What the loop decides (how long to sleep, how far to run the game, which
// display frames to present) is checked here frame by frame, whatever the
// load of the machine the test runs on.
#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/game.h"
#include "runtime/recording_services.h"
#include "runtime/sdl/frame_loop.h"
#include "tests/common/param_name.h"
#include "tests/sdl/virtual_window.h"

namespace {

using rt::Micros;
using virtual_window::Presented;
using virtual_window::RecordingPresenter;
using virtual_window::VirtualWall;

constexpr Micros ms = 1000;
// The wall clock's reading when a loop starts: a phase unrelated to the game's frames.
constexpr Micros wall_start = 7'654'321;

void tap_centre(rt::Runtime& runtime, const rt::Clip& clip) {
    rt::Rect b = clip.visible_bounds();
    runtime.tap(b.x + b.w / 2, b.y + b.h / 2);
}

// The game's level-select strip, its x after each display frame.
class StripWatch {
public:
    explicit StripWatch(app::Game& game) : game_(game) {
        game.runtime().stage().add_listener(rt::events::enter_frame, this, "strip watch", [this](rt::Event&) {
            // This runs first in a frame: what it sees is the previous frame's outcome.
            if (rt::Clip* s = strip()) x_after_[game_.runtime().scheduler().frames_run() - 1] = s->x;
        });
    }

    rt::Clip* strip() { return game_.root().find_descendant("coml.comlevel"); }
    // On level select, the strip unmoved for the last ten frames.
    bool resting() const {
        if (game_.root().current_label() != "levelpage" || x_after_.size() < 10) return false;
        auto it = x_after_.rbegin();
        const double x = it->second;
        for (int i = 0; i < 10; ++i, ++it)
            if (it->second != x) return false;
        return true;
    }
    // The display frames, from `from` on, after which the strip stood
    // elsewhere than after the frame before: the frames of its moves.
    std::vector<std::int64_t> moved_frames(std::int64_t from) const {
        std::vector<std::int64_t> moved;
        for (auto it = x_after_.upper_bound(from); it != x_after_.end(); ++it) {
            auto before = x_after_.find(it->first - 1);
            if (before != x_after_.end() && before->second != it->second) moved.push_back(it->first);
        }
        return moved;
    }
    double x_after(std::int64_t frame) const { return x_after_.at(frame); }

private:
    app::Game& game_;
    std::map<std::int64_t, double> x_after_;
};

// The game on level select with the strip at rest, reached through the loop.
class StripMoveTest : public ::testing::Test {
protected:
    StripMoveTest() : wall_(wall_start), presenter_(wall_, game_.runtime()), strip_(game_) {}

    void SetUp() override {
        presenter_.stop_when([this] {
            if (game_.root().current_label() == "playPage" && !tapped_play_) {
                // The tap comes while the loop sleeps toward its next frame.
                wall_.input_at(wall_.now() + 7 * ms, [this] {
                    tap_centre(game_.runtime(), game_.root().descendant("play_btn"));
                });
                tapped_play_ = true;
            }
            return strip_.resting();
        });
        rt::sdl::run_frame_loop(game_.runtime(), wall_, presenter_);
        ASSERT_TRUE(strip_.resting()) << "level select was not reached";
    }

    // Clicks the strip's arrow mid-sleep and runs the loop until the strip
    // rests again; returns the frames in which it moved.
    std::vector<std::int64_t> move_strip(const char* arrow = "nextlevel") {
        const std::int64_t from = game_.runtime().scheduler().frames_run();
        wall_.input_at(wall_.now() + 11 * ms,
                       [this, arrow] { tap_centre(game_.runtime(), game_.root().descendant(arrow)); });
        presented_from_ = presenter_.presented().size();
        presenter_.stop_when([this, from] { return !strip_.moved_frames(from).empty() && strip_.resting(); });
        rt::sdl::run_frame_loop(game_.runtime(), wall_, presenter_);
        return strip_.moved_frames(from);
    }
    // What the loop presented during the last move_strip.
    std::vector<Presented> presented_in_move() const {
        const auto& all = presenter_.presented();
        return {all.begin() + static_cast<std::ptrdiff_t>(presented_from_), all.end()};
    }

    app::Game game_;
    VirtualWall wall_;
    RecordingPresenter presenter_;
    StripWatch strip_;
    bool tapped_play_ = false;
    std::size_t presented_from_ = 0;
};

// How the machine treats the loop: how long drawing takes, how much later
// (or, woken by a stray event, earlier) than asked a sleep ends.
struct Machine {
    const char* name;
    Micros draw_us;
    Micros oversleep_min_us, oversleep_max_us;
};
void PrintTo(const Machine& m, std::ostream* os) { *os << m.name; }

const Machine machines[] = {
    {"IdleAndDrawingFree", 0, 0, 0},
    {"DrawingTakesAThirdOfAFrame", 11 * ms, 0, 0},
    {"WokenUpTo20MsLate", 5 * ms, 0, 20 * ms},
    {"WokenEarlyOrLate", 8 * ms, -25 * ms, 15 * ms},
};

class StripMoveOnMachine : public StripMoveTest, public ::testing::WithParamInterface<Machine> {};

// A one-second tween: every display frame in which the strip moved is
// presented, once, showing where the strip then stood, and nothing is
// presented twice or out of order.
TEST_P(StripMoveOnMachine, PresentsEveryFrameOfTheMoveOnce) {
    const Machine& m = GetParam();
    std::mt19937 random(5);
    wall_.set_oversleep([&](Micros) {
        return std::uniform_int_distribution<Micros>(m.oversleep_min_us, m.oversleep_max_us)(random);
    });
    presenter_.set_draw_time(m.draw_us);
    std::map<std::int64_t, double> x_presented;
    presenter_.on_present([&](const Presented& p) {
        if (rt::Clip* strip = strip_.strip()) x_presented[p.frame] = strip->x;
    });

    for (const char* arrow : {"nextlevel", "nextlevel", "prevlevel"}) {
        SCOPED_TRACE(arrow);
        std::vector<std::int64_t> moved = move_strip(arrow);
        ASSERT_GE(moved.size(), 30u) << "a move lasts a second, 30 frames";
        EXPECT_EQ(moved.back() - moved.front() + 1, static_cast<std::int64_t>(moved.size())) << "one unbroken move";

        std::vector<Presented> shown = presented_in_move();
        for (std::size_t i = 1; i < shown.size(); ++i)
            EXPECT_GT(shown[i].frame, shown[i - 1].frame) << "presented twice or out of order";
        std::set<std::int64_t> shown_frames;
        for (const Presented& p : shown) shown_frames.insert(p.frame);
        for (std::int64_t frame : moved) {
            ASSERT_TRUE(shown_frames.count(frame)) << "frame " << frame << " of the move was not presented";
            EXPECT_EQ(x_presented.at(frame), strip_.x_after(frame)) << "frame " << frame;
        }
        // The still strip before and after the move is not drawn again.
        EXPECT_LE(shown.size(), moved.size() + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, StripMoveOnMachine, ::testing::ValuesIn(machines),
                         test_support::printed_name);

// A sleep that ends two seconds late: the game is moved on by the longest
// step only, the newest of the frames that ran is presented and the missed
// ones are not; the rest of the move is presented frame by frame again.
TEST_F(StripMoveTest, AfterAStallOnlyTheNewestFrameIsPresented) {
    constexpr Micros stall = 2'000'000;
    int turns = 0;
    wall_.set_oversleep([&](Micros) { return ++turns == 12 ? stall : 0; });
    std::vector<std::int64_t> moved = move_strip();

    std::vector<Presented> shown = presented_in_move();
    std::size_t after_stall = 1;
    while (after_stall < shown.size() && shown[after_stall].frame == shown[after_stall - 1].frame + 1) ++after_stall;
    ASSERT_LT(after_stall, shown.size()) << "no stall seen";
    const Presented& before = shown[after_stall - 1];
    const Presented& after = shown[after_stall];
    EXPECT_GE(after.at - before.at, stall) << "the stall is on the wall clock";
    EXPECT_LE(after.game_time - before.game_time, rt::sdl::longest_step + 34 * ms) << "the game ran through the stall";
    EXPECT_GE(after.game_time - before.game_time, rt::sdl::longest_step) << "the game lost more than the stall";
    // Frame n falls at n / 30 s: the frame presented is the newest the game ran.
    EXPECT_LE(after.frame * 1'000'000 / 30, after.game_time);
    EXPECT_GT((after.frame + 1) * 1'000'000 / 30, after.game_time) << "an older frame was presented";
    for (std::size_t i = after_stall + 1; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].frame, shown[i - 1].frame + 1) << "a frame after the stall was not presented";
    EXPECT_GT(shown.size(), after_stall + 10) << "the stall came too late in the move to test what follows";
    EXPECT_EQ(shown.back().frame, moved.back()) << "the end of the move was not presented";
}

// A window that cannot be seen presents nothing; once restored, the next
// frame is presented; a lost picture is drawn again though nothing moved.
TEST_F(StripMoveTest, MinimisedPresentsNothingAndALostPictureIsDrawnAgain) {
    const Micros from = wall_.now() + 300 * ms, to = from + 400 * ms;
    presenter_.minimise(from, to);
    std::vector<std::int64_t> moved = move_strip();
    std::vector<Presented> shown = presented_in_move();
    ASSERT_FALSE(shown.empty());
    bool restored_seen = false;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_FALSE(shown[i].at >= from && shown[i].at < to) << "presented while minimised, at " << shown[i].at;
        if (i > 0 && shown[i - 1].at < from && shown[i].at >= to) {
            restored_seen = true;
            EXPECT_LT(shown[i].at - to, 34 * ms) << "the first frame after the restore was not presented";
        }
    }
    EXPECT_TRUE(restored_seen);

    // The strip rests: a new window's first frame, then one frame drawn
    // again after the picture is lost half a second on, no more.
    const std::int64_t first = game_.runtime().scheduler().frames_run();
    std::int64_t frames_at_loss = -1;
    wall_.input_at(wall_.now() + 500 * ms, [&] {
        frames_at_loss = game_.runtime().scheduler().frames_run();
        presenter_.lose_picture();
    });
    const std::size_t before = presenter_.presented().size();
    presenter_.stop_when([&] { return game_.runtime().scheduler().frames_run() >= first + 30; });
    rt::sdl::run_frame_loop(game_.runtime(), wall_, presenter_);
    ASSERT_EQ(presenter_.presented().size(), before + 2);
    EXPECT_EQ(presenter_.presented()[before].frame, first + 1);
    EXPECT_EQ(presenter_.presented().back().frame, frames_at_loss + 1);
}

// A still screen is presented once; then the loop sleeps until each next
// display frame and is never woken for nothing.
TEST(FrameLoop, AStillScreenIsPresentedOnceAndTheLoopSleeps) {
    app::Game game;
    game.wait_ms(5000);  // the title, arrived and at rest
    ASSERT_EQ(game.root().current_label(), "playPage");
    VirtualWall wall(wall_start);
    RecordingPresenter presenter(wall, game.runtime());
    const std::int64_t first = game.runtime().scheduler().frames_run();
    presenter.stop_when([&] { return game.runtime().scheduler().frames_run() >= first + 150; });
    rt::sdl::run_frame_loop(game.runtime(), wall, presenter);

    ASSERT_FALSE(wall.spinning()) << "the loop spun";
    ASSERT_EQ(presenter.presented().size(), 1u) << "a still screen was drawn again";
    EXPECT_EQ(presenter.presented().front().frame, first + 1);
    // Told of every frame but the last, in whose turn the loop was asked to stop.
    EXPECT_EQ(presenter.frames_ran(), 149);
    for (int w : wall.waits()) EXPECT_GT(w, 0) << "a turn took no sleep";
    EXPECT_LE(wall.waits().size(), 2u * 150) << "woken more often than the game has anything due";
    EXPECT_GE(wall.now() - wall_start, 149 * 1'000'000 / 30) << "the loop ran ahead of the clock";
}

// Input ends the sleep it comes in: the game takes it at once and the
// frame after it is presented, within one frame's time of the click.
TEST(FrameLoop, AClickMidSleepIsShownByTheNextFrame) {
    auto library = std::make_shared<rt::AssetLibrary>();
    library->load_directory(std::filesystem::path(ESCAPE_TEST_FIXTURES) / "demo");
    rt::RecordingServices services;
    rt::Runtime runtime(library, services.services());
    rt::ClipPtr room = runtime.create("DemoRoom", "room");
    runtime.stage().add_child(room);
    room->child("door").add_listener(rt::events::click, &runtime, "open",
                                     [&](rt::Event&) { room->goto_and_stop("vault"); });

    VirtualWall wall(wall_start);
    RecordingPresenter presenter(wall, runtime);
    presenter.set_draw_time(4 * ms);
    const Micros click_at = wall_start + 1'000'000 + 13 * ms;
    std::int64_t frames_at_click = -1;
    wall.input_at(click_at, [&] {
        frames_at_click = runtime.scheduler().frames_run();
        tap_centre(runtime, room->child("door"));
    });
    presenter.stop_when([&] { return wall.now() >= click_at + 500 * ms; });
    rt::sdl::run_frame_loop(runtime, wall, presenter);

    ASSERT_EQ(room->current_label(), "vault") << "the click did not reach the door";
    ASSERT_EQ(presenter.presented().size(), 2u) << "the hall once, the vault once";
    const Presented& vault = presenter.presented().back();
    EXPECT_EQ(vault.frame, frames_at_click + 1);
    EXPECT_LE(vault.at - click_at, 1'000'000 / 30 + 1 * ms);
}

}  // namespace
