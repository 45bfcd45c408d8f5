#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "runtime/recording_services.h"
#include "runtime/runtime.h"

namespace rt::sdl {
class DesktopSession;
class PointerRouter;
}  // namespace rt::sdl

namespace app {

struct GameOptions {
    std::filesystem::path assets = ESCAPE_ASSET_DIR;  // folder of *.json assets
    std::string root = "Mainclass";                   // symbol or class put on the stage
    std::filesystem::path data_dir;                   // progress store folder; empty: in memory
    // Shuffles (level 2's tiles) draw from a fixed seed, so that a script
    // meets the same order on every run. The window mode draws at random.
    bool replay_shuffles = true;
    // Classes a test adds before the root is built (fixture levels).
    std::function<void(rt::ClassRegistry&)> extra_classes;
};

// A headless game: the runtime with the recording services, the game's
// classes, and the root clip on the stage. Tests and the script player use it.
class Game {
public:
    explicit Game(const GameOptions& options = {});
    // A game with the given services (the window mode's real ones); the
    // recording services stand in for any left unset. `session` holds what
    // the services draw over the stage (the window mode's); without one, the
    // game makes its own with the recording adverts' banner, so that headless
    // play draws and meets what the window shows.
    Game(const GameOptions& options, rt::Services services,
         std::shared_ptr<rt::sdl::DesktopSession> session = nullptr);
    ~Game();

    rt::Runtime& runtime() { return *runtime_; }
    rt::RecordingServices& services() { return *recording_; }
    rt::Clip& root() { return *root_; }
    rt::sdl::DesktopSession& session() { return *session_; }

    // A finger at a stage point, as the window routes a click: what lies over
    // the stage there (the advert banner) takes it first, and a release goes
    // where its press went.
    void press(double x, double y);
    void release(double x, double y);
    void tap(double x, double y) {
        press(x, y);
        release(x, y);
    }
    // What lies over the stage at the point ("the advert banner"), or empty
    // where a press reaches the stage.
    std::string cover_at(double x, double y) const;

    // Advances virtual time (display frames, clocks, delays, tweens).
    void wait_ms(double ms) { runtime_->advance_ms(ms); }

    // The level being played (the shell's current level), or nullptr.
    rt::Clip* current_level();
    // How to find the current level from the root; the shell's by default.
    void set_level_lookup(std::function<rt::Clip*(rt::Clip& root)> fn) { level_lookup_ = std::move(fn); }

private:
    std::unique_ptr<rt::RecordingServices> recording_;
    std::shared_ptr<rt::sdl::DesktopSession> session_;
    std::unique_ptr<rt::Runtime> runtime_;
    std::unique_ptr<rt::sdl::PointerRouter> pointer_;
    rt::ClipPtr root_;
    std::function<rt::Clip*(rt::Clip& root)> level_lookup_;
};

}  // namespace app
