/*
 * Draws the overlays from first to last and offers pointer input from last to first, so what is
 * seen on top is what gets pressed. The overlay that takes a press is remembered until its
 * release.
 */
#include "runtime/sdl/desktop_session.h"

namespace rt::sdl {

void DesktopSession::draw(Painter& painter, double stage_w, double stage_h) {
    for (const auto& o : overlays_)
        if (o->showing()) o->draw(painter, stage_w, stage_h);
}

void DesktopSession::add_look(LookHash& hash) const {
    for (const auto& o : overlays_) {
        // Hashed even for a hidden overlay, so showing or hiding one changes the input to the
        // hash.
        hash.add(static_cast<std::uint64_t>(o->showing()));
        if (o->showing()) o->add_look(hash);
    }
}

Overlay* DesktopSession::top_at(double x, double y, double stage_w, double stage_h) const {
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
        if ((*it)->showing() && (*it)->covers(x, y, stage_w, stage_h)) return it->get();
    return nullptr;
}

bool DesktopSession::press(double x, double y, double stage_w, double stage_h) {
    // A plain pointer suffices: overlays_ owns the overlays and nothing removes them.
    pressed_ = top_at(x, y, stage_w, stage_h);
    if (pressed_) pressed_->press(x, y, stage_w, stage_h);
    return pressed_ != nullptr;
}

bool DesktopSession::release(double x, double y, double stage_w, double stage_h) {
    Overlay* pressed = pressed_;
    pressed_ = nullptr;
    if (!pressed) return false;
    // Goes to the overlay that took the press, even if the pointer has since left it.
    pressed->release(x, y, stage_w, stage_h);
    return true;
}

bool DesktopSession::over_button(double x, double y, double stage_w, double stage_h) const {
    Overlay* o = top_at(x, y, stage_w, stage_h);
    return o && o->over_button(x, y, stage_w, stage_h);
}

}  // namespace rt::sdl
