#pragma once

#include <memory>
#include <vector>

#include "runtime/sdl/overlay.h"

namespace rt::sdl {

// What the desktop services share with the window: the overlays drawn above
// the stage (bottom first) and the app services' requests. The window reads
// it every frame; the services only set it.
class DesktopSession {
public:
    void add_overlay(std::shared_ptr<Overlay> overlay) { overlays_.push_back(std::move(overlay)); }

    void draw(Painter& painter, double stage_w, double stage_h);
    void add_look(LookHash& hash) const;
    // A press: true when an overlay took it (the stage must not see it).
    bool press(double x, double y, double stage_w, double stage_h);
    // The release of a press; true when it belonged to an overlay.
    bool release(double x, double y, double stage_w, double stage_h);
    bool over_button(double x, double y, double stage_w, double stage_h) const;
    // Whether a showing overlay lies over the point.
    bool covers(double x, double y, double stage_w, double stage_h) const { return top_at(x, y, stage_w, stage_h); }
    // The showing overlay on top at the point, or null where the stage shows:
    // what a press there reaches first, in the window and headless alike.
    const Overlay* covering(double x, double y, double stage_w, double stage_h) const {
        return top_at(x, y, stage_w, stage_h);
    }

    // --- app service requests ---------------------------------------------
    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }
    void set_keep_awake(bool on) { keep_awake_ = on; }
    bool keep_awake() const { return keep_awake_; }

private:
    Overlay* top_at(double x, double y, double stage_w, double stage_h) const;

    std::vector<std::shared_ptr<Overlay>> overlays_;
    Overlay* pressed_ = nullptr;
    bool quit_requested_ = false;
    bool keep_awake_ = false;
};

}  // namespace rt::sdl
