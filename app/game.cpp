/*
 * Builds a playable game in one constructor and takes it down in a fixed order. Construction
 * settles the services first, then loads assets, registers classes and checks the one against the
 * other; only then is the root clip created and put on the stage. Afterwards presses and releases
 * go through the pointer router, while the cover and level queries read the live session and root
 * clip.
 */
#include "app/game.h"

#include "app/register_classes.h"
#include "engine/content_check.h"
#include "quorvel/random_number.h"
#include "runtime/file_store.h"
#include "runtime/sdl/banner_overlay.h"
#include "runtime/sdl/desktop_session.h"
#include "runtime/sdl/pointer_router.h"

namespace app {

namespace {
template <class T>
void fill(std::shared_ptr<T>& slot, const std::shared_ptr<T>& fallback) {
    if (!slot) slot = fallback;
}
}  // namespace

Game::Game(const GameOptions& options) : Game(options, rt::Services{}) {}

Game::Game(const GameOptions& options, rt::Services services, std::shared_ptr<rt::sdl::DesktopSession> session)
    : recording_(std::make_unique<rt::RecordingServices>()),
      session_(std::move(session)),
      level_lookup_(shell_current_level) {
    if (!session_) {
        session_ = std::make_shared<rt::sdl::DesktopSession>();
        // The banner draws from the recording adverts, so it is added only when those are the
        // adverts in use.
        if (!services.adverts) session_->add_overlay(std::make_shared<rt::sdl::RecordedBanner>(recording_->adverts));
    }
    // This goes through a free function, not this object, and the destructor does not undo it.
    if (options.replay_shuffles) quorvel::set_random_source(quorvel::seeded_random(quorvel::replay_seed));
    auto library = std::make_shared<rt::AssetLibrary>();
    library->load_directory(options.assets);
    // Must come before the fills: a store from the caller wins, then a data folder, then the
    // recording store.
    if (!services.store && !options.data_dir.empty())
        services.store = std::make_shared<rt::FileStoreService>(options.data_dir);
    const rt::Services recording = recording_->services();
    fill(services.sound, recording.sound);
    fill(services.store, recording.store);
    fill(services.network, recording.network);
    fill(services.packages, recording.packages);
    fill(services.browser, recording.browser);
    fill(services.app, recording.app);
    fill(services.accelerometer, recording.accelerometer);
    fill(services.adverts, recording.adverts);
    fill(services.rating, recording.rating);
    runtime_ = std::make_unique<rt::Runtime>(library, services);
    register_game_classes(runtime_->classes());
    if (options.extra_classes) options.extra_classes(runtime_->classes());
    // The callback reads runtime_, and assets may name fixture classes, so the runtime and every
    // registration must come first.
    library->validate([this](const std::string& name) { return runtime_->classes().has(name); });
    // Every level's tables against its symbols, before anything is shown.
    engine::check_content(runtime_->classes(), *library, local_level_classes());
    root_ = runtime_->create(options.root, "shell");
    runtime_->stage().add_child(root_);
    pointer_ = std::make_unique<rt::sdl::PointerRouter>(*runtime_, session_.get());
}

Game::~Game() {
    // The router was built on the runtime, so it goes first, then the root clip. The session and
    // recording services are members destroyed after this body, so they outlive all three.
    pointer_.reset();
    root_.reset();
    runtime_.reset();
}

void Game::press(double x, double y) { pointer_->down(x, y); }
void Game::release(double x, double y) { pointer_->up(x, y); }

std::string Game::cover_at(double x, double y) const {
    const rt::Stage& stage = runtime_->stage();
    const rt::sdl::Overlay* cover = session_->covering(x, y, stage.width(), stage.height());
    return cover ? cover->name() : "";
}

rt::Clip* Game::current_level() {
    // An empty function set through set_level_lookup counts as no level.
    if (level_lookup_) return level_lookup_(*root_);
    return nullptr;
}

}  // namespace app
