#include <iostream>
#include <stdexcept>

#include "runtime/sdl/advert_stand_in.h"
#include "runtime/sdl/desktop.h"
#include "runtime/sdl/desktop_app.h"
#include "runtime/sdl/desktop_browser.h"
#include "runtime/sdl/desktop_session.h"
#include "runtime/sdl/mixer_sound.h"
#include "runtime/sdl/rating_stand_in.h"

namespace rt::sdl {

DesktopServices make_desktop_services(Services base, const std::string& store_page) {
    if (!base.store) throw std::invalid_argument("the desktop services need a store");
    DesktopServices out;
    out.session = std::make_shared<DesktopSession>();
    out.services = std::move(base);
    Services& s = out.services;
    s.sound = std::make_shared<MixerSound>();
    s.browser = std::make_shared<DesktopBrowser>();
    s.app = std::make_shared<DesktopApp>(out.session);
    s.accelerometer = std::make_shared<DesktopAccelerometer>();
    auto adverts = std::make_shared<AdvertStandIn>(std::clog);
    auto rating = std::make_shared<RatingStandIn>(s.store, s.browser, store_page, std::clog);
    s.adverts = adverts;
    s.rating = rating;
    // The prompt lies above the advert.
    out.session->add_overlay(adverts);
    // Order matters: the session draws overlays in the order added and offers presses to the last
    // one first.
    out.session->add_overlay(rating);
    return out;
}

}  // namespace rt::sdl
