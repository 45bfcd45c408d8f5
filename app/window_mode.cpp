/*
 * Puts together the real services, builds a Game on them and hands its runtime to the SDL window,
 * whose status becomes the result. Game and window share one desktop session, so presses and
 * drawing meet the same overlays.
 */
#include "app/window_mode.h"

#include <iostream>
#include <string>

#include "runtime/curl_network.h"
#include "runtime/file_store.h"
#include "runtime/memfd_package_loader.h"
#include "runtime/sdl/desktop.h"
#include "shell/build_settings.h"
#include "shell/package_entry.h"

namespace app {

int run_window_mode(const GameOptions& options, const WindowModeOptions& window_mode) {
    // Checked before any service or game is built, so a missing display costs nothing and leaves
    // nothing behind.
    if (std::string why = rt::sdl::missing_display(); !why.empty()) {
        std::cerr << "escape: no display found (" << why << ").\n"
                  << "escape: --script FILE plays a script headless; SDL_VIDEODRIVER picks a video driver by hand.\n";
        return 1;
    }
    rt::Services base;
    base.store = std::make_shared<rt::FileStoreService>(options.data_dir);
    base.network = std::make_shared<rt::CurlNetwork>();
    base.packages = std::make_shared<rt::MemfdPackageLoader>(shell::package_names());
    auto desktop = rt::sdl::make_desktop_services(base, std::string(shell::settings::store_page));
    // The caller's options are const, so the shuffle setting is changed on a copy.
    GameOptions window_options = options;
    window_options.replay_shuffles = false;
    // Owns the runtime the window works on, so it must stay alive until run_window returns.
    Game game(window_options, desktop.services, desktop.session);
    rt::sdl::WindowOptions window;
    window.title = "Escape";
    window.program_name = "escape";
    window.fullscreen = window_mode.fullscreen;
    window.frame_log = window_mode.frame_log;
    window.session = desktop.session;
    return rt::sdl::run_window(game.runtime(), window);
}

}  // namespace app
