#pragma once

#include <memory>
#include <string>

#include "runtime/recording_services.h"
#include "runtime/sdl/overlay.h"

namespace rt::sdl {

// The advert banner as the player sees it: a grey box naming the unit.
void draw_banner(Painter& painter, const std::string& unit, double stage_w, double stage_h);

// The banner of the recording advert service, drawn and met as the window's
// stand-in draws and meets its own, so that headless play sees and presses
// what the window shows: from show_banner on it covers its rectangle, and a
// press there reaches nothing beneath it. No interstitial is ever ready
// headless, so it never covers the whole stage.
class RecordedBanner : public Overlay {
public:
    explicit RecordedBanner(std::shared_ptr<const RecordingAdverts> adverts) : adverts_(std::move(adverts)) {}

    bool showing() const override { return adverts_->banner_shown(); }
    std::string name() const override { return "the advert banner"; }
    void draw(Painter& painter, double stage_w, double stage_h) override;
    void add_look(LookHash& hash) const override;
    bool covers(double x, double y, double stage_w, double stage_h) const override;
    // A banner acts on nothing: the press is only kept from the stage.
    void press(double, double, double, double) override {}
    void release(double, double, double, double) override {}
    bool over_button(double, double, double, double) const override { return false; }

private:
    std::shared_ptr<const RecordingAdverts> adverts_;
};

}  // namespace rt::sdl
