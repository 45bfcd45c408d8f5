#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/recording_services.h"
#include "runtime/runtime.h"

namespace app {

struct GameOptions {
    std::filesystem::path assets = ESCAPE_ASSET_DIR;  // folder of *.json assets
    std::string root = "Mainclass";                   // symbol or class put on the stage
    std::filesystem::path data_dir;                   // empty: recording store in memory
};

// Registers the clip classes of the shell and of every level.
void register_game_classes(rt::ClassRegistry& classes);

// A headless game: the runtime with the recording services, the game's
// classes, and the root clip on the stage. Tests and the script player use it.
class Game {
public:
    explicit Game(const GameOptions& options = {});
    ~Game();

    rt::Runtime& runtime() { return *runtime_; }
    rt::RecordingServices& services() { return *recording_; }
    rt::Clip& root() { return *root_; }

    // Advances virtual time (display frames, clocks, delays, tweens).
    void wait_ms(double ms) { runtime_->advance_ms(ms); }

private:
    std::unique_ptr<rt::RecordingServices> recording_;
    std::unique_ptr<rt::Runtime> runtime_;
    rt::ClipPtr root_;
};

}  // namespace app
