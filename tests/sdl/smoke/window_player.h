#pragma once

// What the game window tests share: the game with real desktop services but
// a progress store that leaves the player's alone, and a player that walks
// the game step by step with clicks sent through SDL's event queue.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/game.h"
#include "runtime/recording_services.h"
#include "runtime/sdl/desktop.h"

namespace smoke {

inline rt::Clip* find_named(rt::Clip& root, const std::string& name) {
    for (const auto& c : root.children()) {
        if (c->name() == name) return c.get();
        if (rt::Clip* found = find_named(*c, name)) return found;
    }
    return nullptr;
}

// A left click at a stage point, queued as the window system would send it.
inline void push_click(SDL_Window* window, rt::Runtime& runtime, double x, double y) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(x * w / runtime.stage().width());
        e.button.y = static_cast<int>(y * h / runtime.stage().height());
        SDL_PushEvent(&e);
    }
}

inline void push_click_on(SDL_Window* window, rt::Runtime& runtime, const rt::Clip& clip) {
    rt::Rect b = clip.visible_bounds();
    push_click(window, runtime, b.x + b.w / 2, b.y + b.h / 2);
}

// The game in a window, and a list of steps polled every 50 ms of game time
// (a rate apart from the display frames', so that clicks land at every
// phase of a frame). A step returns true when it is done; the next one then
// starts. Steps see the window once its first frame is shown.
class WindowPlayer {
public:
    using Step = std::function<bool()>;

    WindowPlayer()
        : desktop_(rt::sdl::make_desktop_services(store_services(), "https://store.example/app")),
          game_(app::GameOptions{}, desktop_.services) {
        options_.title = "escape game window test";
        options_.session = desktop_.session;
        options_.after_frame = [this](rt::Runtime&, SDL_Renderer* renderer) {
            window_ = SDL_RenderGetWindow(renderer);
            ++frames_drawn_;
            return true;
        };
        // Stops once every step is done, so that an idle span measures the game alone.
        poll_ = runtime().scheduler().set_interval(50, [this] {
            if (window_ && next_ < steps_.size() && steps_[next_]()) ++next_;
            if (all_done()) runtime().scheduler().clear(poll_);
        });
    }

    rt::Runtime& runtime() { return game_.runtime(); }
    rt::Clip& shell() { return game_.root(); }
    app::Game& game() { return game_; }
    SDL_Window* window() const { return window_; }
    rt::sdl::WindowOptions& options() { return options_; }
    int frames_drawn() const { return frames_drawn_; }

    void then(Step step) { steps_.push_back(std::move(step)); }
    bool all_done() const { return next_ == steps_.size(); }
    void quit() { desktop_.services.app->quit(); }

    // Clicks a clip named `name` once `ready` holds and the clip stands on the stage.
    void click_when(std::function<bool()> ready, std::string name) {
        then([this, ready = std::move(ready), name = std::move(name)] {
            if (!ready()) return false;
            rt::Clip* clip = find_named(shell(), name);
            if (!clip || !clip->on_stage()) return false;
            push_click_on(window_, runtime(), *clip);
            return true;
        });
    }

    // Gives up after `ms` of game time, so that a click that never gets
    // through fails the test instead of hanging it.
    void give_up_after(double ms, std::string* why, std::string message) {
        runtime().scheduler().set_timeout(ms, [this, why, message = std::move(message)] {
            *why = message;
            quit();
        });
    }

    int run() { return rt::sdl::run_window(runtime(), options_); }

private:
    rt::Services store_services() {
        rt::Services base;
        base.store = std::make_shared<rt::RecordingStoreService>(log_);
        return base;
    }

    rt::ServiceLog log_;
    rt::sdl::DesktopServices desktop_;
    app::Game game_;
    rt::sdl::WindowOptions options_;
    SDL_Window* window_ = nullptr;
    int frames_drawn_ = 0;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int poll_ = 0;
};

}  // namespace smoke
