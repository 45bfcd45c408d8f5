#include "app/window_mode.h"

#include <iostream>

namespace app {

int run_window_mode(const GameOptions&, bool) {
    std::cerr << "escape: the desktop window is not built yet; use --script FILE\n";
    return 1;
}

}  // namespace app
