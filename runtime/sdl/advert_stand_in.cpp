/*
 * Keeps a banner flag and an interstitial that goes from loading to ready to showing to closed,
 * and paints or hit-tests whichever is up. Readiness is not stored but worked out from the clock
 * at each question. A press only arms the close button and the release that follows decides, so
 * they must come in that order.
 */
#include "runtime/sdl/advert_stand_in.h"

namespace rt::sdl {

namespace {
constexpr double close_w = 120, close_h = 44, close_margin = 16;
}

AdvertStandIn::AdvertStandIn(std::ostream& log, Clock clock) : log_(log), clock_(std::move(clock)) {}

void AdvertStandIn::set_units(const std::string& banner_unit, const std::string& interstitial_unit) {
    banner_unit_ = banner_unit;
    interstitial_unit_ = interstitial_unit;
    log_ << "adverts set_units " << banner_unit << " " << interstitial_unit << "\n";
}

void AdvertStandIn::show_banner() {
    banner_ = true;
    log_ << "adverts show_banner 320x50 bottom centre\n";
}

// loading_ stays true once the time has passed, so it means a load not yet used up. With a start
// at 5,000,000 the answer turns true at 6,000,000 exactly.
bool AdvertStandIn::loaded() const { return loading_ && clock_() - load_started_ >= load_time; }

bool AdvertStandIn::interstitial_ready() const {
    bool ready = loaded();
    log_ << "adverts interstitial_ready " << (ready ? "true" : "false") << "\n";
    return ready;
}

void AdvertStandIn::show_interstitial() {
    if (!loaded()) {
        log_ << "adverts show_interstitial (none ready)\n";
        return;
    }
    // Uses up the load: the next show needs another load_interstitial and its full wait.
    loading_ = false;
    interstitial_ = true;
    // A press begun on an earlier interstitial must not close this one.
    close_pressed_ = false;
    log_ << "adverts show_interstitial\n";
}

void AdvertStandIn::load_interstitial() {
    // A load already under way (or finished and unused) goes on as it is.
    if (!loading_) {
        loading_ = true;
        load_started_ = clock_();
    }
    log_ << "adverts load_interstitial\n";
}

Rect AdvertStandIn::close_bounds(double stage_w, double) {
    // On a stage 800 wide the button's left edge is 800 - 120 - 16 = 664.
    return Rect{stage_w - close_w - close_margin, close_margin, close_w, close_h};
}

void AdvertStandIn::draw(Painter& painter, double stage_w, double stage_h) {
    if (banner_) {
        Rect b = banner_bounds(stage_w, stage_h);
        painter.fill(b, 0xe8e8e8, 1);
        painter.outline(b, 0x606060, 1, 1);
        painter.text_centred("Advert " + banner_unit_, b, 14, 0x303030, 1);
    }
    // Painted after the banner so that it lies over it.
    if (interstitial_) {
        Rect all{0, 0, stage_w, stage_h};
        painter.fill(all, 0x202028, 0.95);
        painter.text_centred("Advert " + interstitial_unit_, all, 32, 0xffffff, 1);
        Rect c = close_bounds(stage_w, stage_h);
        painter.fill(c, 0xf0f0f0, 1);
        painter.text_centred("Close", c, 20, 0x202020, 1);
    }
}

void AdvertStandIn::add_look(LookHash& hash) const {
    // Holds the state that draw reads; a value left out could change without the frame being
    // redrawn. close_pressed_ alters no pixel, so it stays out.
    hash.add(std::uint64_t{banner_}).add(std::uint64_t{interstitial_}).add(banner_unit_).add(interstitial_unit_);
}

bool AdvertStandIn::covers(double x, double y, double stage_w, double stage_h) const {
    if (interstitial_) return true;  // it takes every tap until closed
    return banner_ && banner_bounds(stage_w, stage_h).contains(x, y);
}

void AdvertStandIn::press(double x, double y, double stage_w, double stage_h) {
    // Assigned on every press, so one outside the button disarms it.
    close_pressed_ = interstitial_ && close_bounds(stage_w, stage_h).contains(x, y);
}

void AdvertStandIn::release(double x, double y, double stage_w, double stage_h) {
    // Both ends of the tap must be on the button; sliding off before letting go keeps the advert
    // open.
    bool closes = close_pressed_ && interstitial_ && close_bounds(stage_w, stage_h).contains(x, y);
    close_pressed_ = false;
    if (closes) {
        interstitial_ = false;
        log_ << "adverts interstitial closed\n";
    }
}

bool AdvertStandIn::over_button(double x, double y, double stage_w, double stage_h) const {
    return interstitial_ && close_bounds(stage_w, stage_h).contains(x, y);
}

}  // namespace rt::sdl
