#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/recording_services.h"
#include "runtime/runtime.h"

namespace {

// A stage of 500 clips: 50 rows of 10 buttons under one room with two
// frames, every row placed on both frames as its own range so that a goto
// between them rebuilds 50 placements.
nlohmann::json big_room() {
    nlohmann::json row = {{"frames", 1}, {"pictures", {{{"w", 10}, {"h", 10}}}}, {"children", nlohmann::json::array()}};
    for (int i = 0; i < 9; ++i)
        row["children"].push_back({{"name", "b" + std::to_string(i)}, {"symbol", "Button"}, {"x", 12 * (i + 1)}});
    nlohmann::json room = {{"frames", 2}, {"children", nlohmann::json::array()}};
    for (int r = 0; r < 50; ++r)
        room["children"].push_back({{"name", "row" + std::to_string(r)}, {"symbol", "Row"}, {"y", 12 * r},
                                    {"frames", {{1, 1}, {2, 2}}}});
    return {{"stage", {{"width", 1280}, {"height", 720}, {"fps", 30}}},
            {"symbols",
             {{"Room", room}, {"Row", row}, {"Button", {{"pictures", {{{"w", 10}, {"h", 10}}}}}}}}};
}

struct Bench {
    rt::RecordingServices services;
    std::unique_ptr<rt::Runtime> runtime;
    rt::ClipPtr room;
    Bench() {
        auto lib = std::make_shared<rt::AssetLibrary>();
        lib->load_json(big_room(), "bench");
        runtime = std::make_unique<rt::Runtime>(lib, services.services());
        room = runtime->create("Room");
        runtime->stage().add_child(room);
    }
};

// One display frame's logic (playheads, frame scripts, listeners) over 500
// clips; nothing is drawn. draw_bench measures the drawing.
void BM_DisplayFrameLogicOnly500Clips(benchmark::State& state) {
    Bench b;
    for (auto _ : state) b.runtime->run_display_frame();
}
BENCHMARK(BM_DisplayFrameLogicOnly500Clips);

void BM_HitTest500Clips(benchmark::State& state) {
    Bench b;
    for (auto _ : state) benchmark::DoNotOptimize(b.runtime->hit_test(5, 5));  // the bottom-most row: worst case
}
BENCHMARK(BM_HitTest500Clips);

void BM_GotoRebuilding50Placements(benchmark::State& state) {
    Bench b;
    int frame = 1;
    for (auto _ : state) {
        frame = 3 - frame;
        b.room->goto_and_stop(frame);
    }
}
BENCHMARK(BM_GotoRebuilding50Placements);

}  // namespace
