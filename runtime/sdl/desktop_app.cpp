#include "runtime/sdl/desktop_app.h"

#include <SDL.h>

namespace rt::sdl {

const char* build_architecture() {
#if defined(__aarch64__) || defined(__arm__)
    return "ARM";
#elif defined(__x86_64__) || defined(__i386__)
    return "x86";
#else
    return "other";
#endif
}

void DesktopApp::keep_awake(bool on) {
    session_->set_keep_awake(on);
    // Before the window exists the window applies it when it opens.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (on)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
}

}  // namespace rt::sdl
