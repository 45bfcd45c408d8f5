// The room engine on the page-watch fixture room: a full compaction and a
// scene change with its entry script.
#include <benchmark/benchmark.h>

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

// From one close-up to the other: ten to fifteen scene objects built, the
// entry script arms them and re-applies their look.
void BM_SceneChangeWithEntryScript(benchmark::State& state) {
    fixture::Harness h("fixwatch");
    h.wait(20);
    auto& room = h.level();
    bool first = true;
    for (auto _ : state) {
        room.goto_scene(first ? "zoom1" : "zoom2");
        first = !first;
    }
    benchmark::DoNotOptimize(room.backarray.size());
}
BENCHMARK(BM_SceneChangeWithEntryScript);

}  // namespace
