#include "app/game.h"

#include "app/register_classes.h"
#include "runtime/file_store.h"

namespace app {

Game::Game(const GameOptions& options)
    : recording_(std::make_unique<rt::RecordingServices>()), level_lookup_(shell_current_level) {
    auto library = std::make_shared<rt::AssetLibrary>();
    library->load_directory(options.assets);
    rt::Services services = recording_->services();
    if (!options.data_dir.empty()) services.store = std::make_shared<rt::FileStoreService>(options.data_dir);
    runtime_ = std::make_unique<rt::Runtime>(library, services);
    register_game_classes(runtime_->classes());
    if (options.extra_classes) options.extra_classes(runtime_->classes());
    library->validate([this](const std::string& name) { return runtime_->classes().has(name); });
    root_ = runtime_->create(options.root, "shell");
    runtime_->stage().add_child(root_);
}

Game::~Game() {
    root_.reset();
    runtime_.reset();
}

rt::Clip* Game::current_level() {
    if (level_lookup_) return level_lookup_(*root_);
    return nullptr;
}

}  // namespace app
