#pragma once

#include <ostream>
#include <string>

#include "runtime/banner.h"
#include "runtime/sdl/overlay.h"
#include "runtime/sdl/virtual_clock.h"
#include "runtime/services.h"

namespace rt::sdl {

// The advertising service of the desktop, which has no ad network: it draws
// the 320 by 50 banner at the bottom centre of the stage and, when shown, an
// interstitial covering the whole stage with a close button. An interstitial
// is ready one second after a load starts; showing it uses it up. Each call
// is logged as one line starting with "adverts".
class AdvertStandIn : public AdvertService, public Overlay {
public:
    static constexpr Micros load_time = 1'000'000;

    explicit AdvertStandIn(std::ostream& log, Clock clock = runtime_clock());

    // --- AdvertService ------------------------------------------------------
    void set_units(const std::string& banner_unit, const std::string& interstitial_unit) override;
    void show_banner() override;
    bool interstitial_ready() const override;
    void show_interstitial() override;
    void load_interstitial() override;

    bool banner_showing() const { return banner_; }
    bool interstitial_showing() const { return interstitial_; }
    static Rect close_bounds(double stage_w, double stage_h);

    // --- Overlay --------------------------------------------------------------
    bool showing() const override { return banner_ || interstitial_; }
    std::string name() const override { return interstitial_ ? "the interstitial advert" : "the advert banner"; }
    void draw(Painter& painter, double stage_w, double stage_h) override;
    void add_look(LookHash& hash) const override;
    bool covers(double x, double y, double stage_w, double stage_h) const override;
    void press(double x, double y, double stage_w, double stage_h) override;
    void release(double x, double y, double stage_w, double stage_h) override;
    bool over_button(double x, double y, double stage_w, double stage_h) const override;

private:
    bool loaded() const;

    std::ostream& log_;
    Clock clock_;
    std::string banner_unit_, interstitial_unit_;
    bool banner_ = false;
    bool loading_ = false;
    Micros load_started_ = 0;
    bool interstitial_ = false;
    bool close_pressed_ = false;
};

}  // namespace rt::sdl
