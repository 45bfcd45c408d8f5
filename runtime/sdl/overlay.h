#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/sdl/look_hash.h"
#include "runtime/sdl/painter.h"

namespace rt::sdl {

// Something a desktop service draws above the stage (an advert, a prompt).
// Coordinates are the stage's. An overlay that is showing takes the taps
// that fall on it before the stage does.
class Overlay {
public:
    virtual ~Overlay() = default;
    virtual bool showing() const = 0;
    // What the player sees there, for messages ("the advert banner").
    virtual std::string name() const = 0;
    virtual void draw(Painter& painter, double stage_w, double stage_h) = 0;
    // Adds to `hash` everything its drawing depends on.
    virtual void add_look(LookHash& hash) const = 0;
    // Whether a press at the point belongs to this overlay.
    virtual bool covers(double x, double y, double stage_w, double stage_h) const = 0;
    // A press and its release; the release reaches only the overlay that took the press.
    virtual void press(double x, double y, double stage_w, double stage_h) = 0;
    virtual void release(double x, double y, double stage_w, double stage_h) = 0;
    // Whether the point is over something that acts on a click (hand cursor).
    virtual bool over_button(double x, double y, double stage_w, double stage_h) const = 0;
};

// Labelled buttons that act on a press and a release on the same button.
class OverlayButtons {
public:
    struct Button {
        Rect bounds;
        std::string label;
        std::function<void()> action;
    };

    void set(std::vector<Button> buttons) { buttons_ = std::move(buttons); pressed_ = -1; }
    const std::vector<Button>& buttons() const { return buttons_; }
    int at(double x, double y) const;
    void press(double x, double y) { pressed_ = at(x, y); }
    // Runs the action of the button pressed and released on.
    void release(double x, double y);
    void draw(Painter& painter, unsigned fill, unsigned text) const;

private:
    std::vector<Button> buttons_;
    int pressed_ = -1;
};

}  // namespace rt::sdl
