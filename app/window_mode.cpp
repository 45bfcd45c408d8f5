#include "app/window_mode.h"

#include <string>

#include "runtime/curl_network.h"
#include "runtime/file_store.h"
#include "runtime/memfd_package_loader.h"
#include "runtime/sdl/desktop.h"
#include "shell/build_settings.h"
#include "shell/package_entry.h"

namespace app {

int run_window_mode(const GameOptions& options, bool fullscreen) {
    rt::Services base;
    base.store = std::make_shared<rt::FileStoreService>(options.data_dir);
    base.network = std::make_shared<rt::CurlNetwork>();
    base.packages = std::make_shared<rt::MemfdPackageLoader>(shell::package_names());
    auto desktop = rt::sdl::make_desktop_services(base, std::string(shell::settings::store_page));
    GameOptions window_options = options;
    window_options.replay_shuffles = false;
    Game game(window_options, desktop.services);
    rt::sdl::WindowOptions window;
    window.title = "Escape";
    window.program_name = "escape";
    window.fullscreen = fullscreen;
    window.session = desktop.session;
    return rt::sdl::run_window(game.runtime(), window);
}

}  // namespace app
