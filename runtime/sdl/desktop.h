#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/runtime.h"
#include "runtime/services.h"

struct SDL_Renderer;

// The desktop backend's entry points: the window, the offscreen shot and the
// desktop's real services.
namespace rt::sdl {

// State shared by the desktop services and the window: the overlays that the
// advert and rating stand-ins draw above the stage, and the requests of the
// app services (quit, keep awake). Defined in runtime/sdl/desktop_session.h.
class DesktopSession;

struct WindowOptions {
    std::string title;
    // What the window's messages on stderr start with (the program's name).
    std::string program_name;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // The session of the desktop services the runtime was built with; its
    // overlays are drawn above the stage and take taps first. May be null.
    std::shared_ptr<DesktopSession> session;
    // Called after each frame drawn into the window's renderer, before it is
    // shown, so SDL_RenderReadPixels sees what the player will; returning
    // false closes the window. A display frame that would look the same as
    // the one on screen is not drawn, and then this is not called. For smoke
    // tests; empty means run until the player quits.
    std::function<bool(Runtime&, SDL_Renderer*)> after_frame;
    // When set, the file gets one line per frame shown: its wall time in
    // microseconds since the window opened, the display frame and more, as
    // runtime/sdl/frame_log.h describes. Empty: no log.
    std::string frame_log;
};

// The services of the window mode, and the session the window needs.
struct DesktopServices {
    Services services;
    std::shared_ptr<DesktopSession> session;
};

// Fills in the desktop's sound (SDL_mixer), browser (the desktop's opener),
// app services, accelerometer, advert stand-in and rating stand-in. The
// store, network and package loader of `base` are kept as given; the store
// must be set, since the rating stand-in remembers "rated" in a store of its
// own opened from it. `store_page` is what the rating prompt's first button
// opens.
DesktopServices make_desktop_services(Services base, const std::string& store_page);

// Renders the stage with the window's renderer into an offscreen surface and
// writes it as a PNG of the stage's size, into a regular file or a new one
// (anything else at the path is refused untouched). Needs no display. The
// font file, the surface and the texts drawn on it are kept for the next shot.
class PngWriter {
public:
    PngWriter();
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // On failure returns false and says why in `error`. The session's
    // overlays, when given, are drawn above the stage as the window does.
    bool write(Runtime& runtime, const std::string& path, std::string& error, DesktopSession* session = nullptr);

private:
    struct Canvas;
    bool make_canvas(int w, int h, std::string& error);

    std::string font_;
    std::unique_ptr<Canvas> canvas_;
};

// One shot with a writer of its own.
bool write_png(Runtime& runtime, const std::string& path, std::string& error);

// Why no window could be seen here, or empty when one can: no DISPLAY or
// WAYLAND_DISPLAY, or none that SDL can open, where SDL would fall back on a
// driver that draws nowhere and run an invisible game. A driver chosen
// through SDL_VIDEODRIVER is the user's choice and always passes.
std::string missing_display();

// Opens the window and runs the runtime in wall time until the player quits
// (closing the window, or the app services' quit). Returns the exit status;
// a window or font that cannot be made is reported on stderr and gives 1.
int run_window(Runtime& runtime, const WindowOptions& options);

}  // namespace rt::sdl
