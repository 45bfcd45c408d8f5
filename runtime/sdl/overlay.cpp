/*
 * Runs a button's action only when press and release hit the same index, and draws the buttons in
 * list order.
 */
#include "runtime/sdl/overlay.h"

namespace rt::sdl {

// Searches backwards so that where buttons overlap, the one drawn last wins.
int OverlayButtons::at(double x, double y) const {
    for (int i = static_cast<int>(buttons_.size()) - 1; i >= 0; --i)
        if (buttons_[i].bounds.contains(x, y)) return i;
    return -1;
}

void OverlayButtons::release(double x, double y) {
    int pressed = pressed_;
    // Reset before the action runs, so every release ends the press.
    pressed_ = -1;
    if (pressed < 0 || at(x, y) != pressed) return;
    // The action may replace the buttons, so it runs from a copy.
    auto action = buttons_[pressed].action;
    if (action) action();
}

void OverlayButtons::draw(Painter& painter, unsigned fill, unsigned text) const {
    for (const auto& b : buttons_) {
        painter.fill(b.bounds, fill, 1);
        painter.outline(b.bounds, text, 0.6, 1);
        painter.text_centred(b.label, b.bounds, 18, text, 1);
    }
}

}  // namespace rt::sdl
