// The room engine: a full compaction on the page-watch fixture room, and a
// real level's hub-to-scene-and-Back.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "app/game.h"
#include "app/script_player.h"
#include "engine/level.h"
#include "tests/common/playthrough_opening.h"
#include "tests/engine/fixture_levels.h"

namespace {

// The room with every pick-up of its first two scenes in the bar (17 items).
struct FullBar {
    fixture::Harness h{"fixwatch"};
    fixture::RuleTableRoom& room = h.level_as<fixture::RuleTableRoom>();
    FullBar() {
        h.wait(20);
        for (int n : room.first_pickups) room.add_item(n);
        for (int n : room.second_pickups) room.add_item(n);
    }
};

// move_inv with a gap in slot 1: the gap travels through all 17 items, the
// page-watch rules run in each of the 30 passes.
void BM_MoveInvGapAtTheFront(benchmark::State& state) {
    FullBar bar;
    auto& room = bar.room;
    const auto slots = room.slots;
    const auto items = room.items;
    for (auto _ : state) {
        room.slots = slots;
        room.items = items;
        room.slots[1] = {};
        room.move_inv();
        benchmark::DoNotOptimize(room.slots[17].objectId);
    }
}
BENCHMARK(BM_MoveInvGapAtTheFront);

// move_inv with nothing to close: 30 passes of rules only.
void BM_MoveInvNoGap(benchmark::State& state) {
    FullBar bar;
    for (auto _ : state) bar.room.move_inv();
}
BENCHMARK(BM_MoveInvNoGap);

// Level 1's hub to its cookbook close-up and Back, tapped through hit
// testing as a player taps: the close-up's objects are built and armed, then
// the hub's again, and 50 ms of play let the hub's start routine run (10 ms
// after each entry) with the display frames that fall in them. The Back
// stack and the pending timers return to their size each time: the steady
// state of a long session.
void BM_HubToSceneAndBack(benchmark::State& state) {
    app::Game game;
    std::ostringstream out, err;
    const std::string opening =
        level_test::script_until(level_test::playthrough_path(ESCAPE_SOURCE_DIR, 1), "expect scene bg1");
    if (app::run_script_text(game, opening, out, err) != 0) {
        state.SkipWithError(err.str().c_str());
        return;
    }
    auto& level = dynamic_cast<engine::Level&>(*game.current_level());
    auto tap = [&](const char* name) {
        rt::Rect b = level.child(name).visible_bounds();
        game.runtime().tap(b.x + b.w / 2, b.y + b.h / 2);
    };
    const std::size_t back_depth = level.backarray.size();
    for (auto _ : state) {
        tap("hit14");
        tap("back_btn");
        game.wait_ms(50);
    }
    if (level.current_label() != "bg1" || level.backarray.size() != back_depth)
        state.SkipWithError("the round trip did not come back to the hub as it left it");
}
BENCHMARK(BM_HubToSceneAndBack)->Unit(benchmark::kMicrosecond);

}  // namespace
