#include "app/screenshot.h"

#if __has_include("runtime/sdl/desktop.h")
#include "runtime/sdl/desktop.h"
#define ESCAPE_HAVE_SDL_SHOT 1
#endif

namespace app {

bool write_screenshot(rt::Runtime& runtime, const std::string& path, std::string& error) {
#ifdef ESCAPE_HAVE_SDL_SHOT
    return rt::sdl::write_png(runtime, path, error);
#else
    (void)runtime;
    (void)path;
    error = "this build has no renderer";
    return false;
#endif
}

}  // namespace app
