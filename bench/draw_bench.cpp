// Drawing real screens of the game with SDL's software renderer on an
// offscreen surface, as a machine without a GPU draws the window: one
// benchmark per screen, reached by playing the opening of a level's
// play-through script. Then the `shot` command on a hub.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "app/game.h"
#include "app/screenshot.h"
#include "app/script_player.h"
#include "runtime/sdl/font_file.h"
#include "runtime/sdl/frame.h"
#include "runtime/sdl/text_cache.h"
#include "shell/level_numbers.h"
#include "tests/common/playthrough_opening.h"

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererFree {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// The game played to a screen, and a software renderer of the stage's size.
struct Screen {
    app::Game game;
    int w = 0, h = 0;
    std::unique_ptr<SDL_Surface, SurfaceFree> surface;
    std::unique_ptr<SDL_Renderer, RendererFree> renderer;
    std::unique_ptr<rt::sdl::TextCache> texts;

    Screen(int level, const std::string& last_line) {
        std::string script = level_test::script_until(level_test::playthrough_path(ESCAPE_SOURCE_DIR, level), last_line);
        std::ostringstream out, err;
        if (app::run_script_text(game, script, out, err) != 0) throw std::runtime_error(err.str());
        rt::Stage& stage = game.runtime().stage();
        w = static_cast<int>(std::lround(stage.width()));
        h = static_cast<int>(std::lround(stage.height()));
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        std::string error;
        std::string font = rt::sdl::find_font_file(rt::sdl::default_font_family, error);
        if (font.empty() || !renderer) throw std::runtime_error(error + SDL_GetError());
        texts = std::make_unique<rt::sdl::TextCache>(renderer.get(), font);
    }
    ~Screen() { texts.reset(); }

    void draw() {
        rt::sdl::render_frame(renderer.get(), *texts, game.runtime().stage(), w, h, nullptr);
        SDL_RenderPresent(renderer.get());
    }
};

// A whole frame of a still screen, drawn again and again as the window
// would after any change; whatever the renderer keeps between frames is warm.
void draw_screen(benchmark::State& state, int level, const char* last_line) {
    Screen screen(level, last_line);
    screen.draw();
    for (auto _ : state) {
        screen.draw();
        benchmark::DoNotOptimize(screen.surface->pixels);
    }
}

void title(benchmark::State& state) { draw_screen(state, 1, "expect screen playPage"); }
// The hub of built-in level N (the benchmark's argument).
void level_hub(benchmark::State& state) {
    draw_screen(state, static_cast<int>(state.range(0)), "expect scene bg1");
}

BENCHMARK(title)->Unit(benchmark::kMillisecond);
BENCHMARK(level_hub)->DenseRange(1, shell::last_local_level)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

std::string shot_path() { return (std::filesystem::temp_directory_path() / "draw_bench_shot.png").string(); }

// The script player's `shot` on a level hub, after a first one: the font,
// the canvas and the texts are reused; most of what is left is the PNG
// encoding.
void shot(benchmark::State& state) {
    Screen screen(1, "expect scene bg1");
    app::Screenshots shots;
    std::string path = shot_path(), error;
    if (!shots.write(screen.game, path, error)) state.SkipWithError(error.c_str());
    for (auto _ : state)
        if (!shots.write(screen.game, path, error)) state.SkipWithError(error.c_str());
}
BENCHMARK(shot)->Unit(benchmark::kMillisecond);

// A script's first shot: the font looked up, the canvas made, every text rendered.
void first_shot(benchmark::State& state) {
    Screen screen(1, "expect scene bg1");
    std::string path = shot_path(), error;
    for (auto _ : state) {
        app::Screenshots shots;
        if (!shots.write(screen.game, path, error)) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(first_shot)->Unit(benchmark::kMillisecond);

}  // namespace
