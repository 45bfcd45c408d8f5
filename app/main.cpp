/*
 * Reads the command line and starts one of two modes: a script played headless against a Game, or
 * the desktop window when no script is named. Both take the same GameOptions, with the data folder
 * filled in beforehand. The exit status is 2 for wrong usage, 1 for an unreadable script or an
 * exception, and otherwise whatever the chosen mode returns.
 */
#include <iostream>
#include <optional>
#include <string>

#include "app/game.h"
#include "app/script_player.h"
#include "app/window_mode.h"
#include "runtime/file_store.h"

namespace {

int usage() {
    std::cerr << "usage: escape [--script FILE] [--data DIR] [--assets DIR] [--root SYMBOL] [--fullscreen] [--frame-log FILE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string script;
    app::GameOptions options;
    app::WindowModeOptions window_mode;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Steps i past the word it takes. At the end of the list it returns false, so a final
        // "--data" without a folder falls through the whole chain to usage().
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--script" && value(v)) script = v;
        else if (a == "--data" && value(v)) options.data_dir = v;
        else if (a == "--assets" && value(v)) options.assets = v;
        else if (a == "--root" && value(v)) options.root = v;
        else if (a == "--fullscreen") window_mode.fullscreen = true;
        else if (a == "--frame-log" && value(v)) window_mode.frame_log = v;
        else return usage();
    }
    try {
        if (options.data_dir.empty()) options.data_dir = rt::default_data_dir("escape");
        if (script.empty()) return app::run_window_mode(options, window_mode);
        // Read whole before the game starts, so that a script that cannot be
        // played fails at once.
        std::optional<std::string> text = app::read_script_file(script, std::cerr);
        if (!text) return 1;
        app::Game game(options);
        return app::run_script_text(game, *text, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "escape: " << e.what() << '\n';
        return 1;
    }
}
