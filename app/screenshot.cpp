/*
 * Writes the stage to a PNG when the desktop renderer's header is found at build time, and
 * otherwise fails with a message, so callers need no conditional code.
 */
#include "app/screenshot.h"

#if __has_include("runtime/sdl/desktop.h")
#include "runtime/sdl/desktop.h"
#define ESCAPE_HAVE_SDL_SHOT 1
#endif

namespace app {

#ifdef ESCAPE_HAVE_SDL_SHOT
struct Screenshots::Writer : rt::sdl::PngWriter {};
#else
struct Screenshots::Writer {};
#endif

Screenshots::Screenshots() : writer_(std::make_unique<Writer>()) {}
// Defined here because Writer is incomplete in the header.
Screenshots::~Screenshots() = default;

bool Screenshots::write(rt::Runtime& runtime, const std::string& path, std::string& error) {
#ifdef ESCAPE_HAVE_SDL_SHOT
    return writer_->write(runtime, path, error);
#else
    (void)runtime;
    (void)path;
    error = "this build has no renderer";
    return false;
#endif
}

}  // namespace app
