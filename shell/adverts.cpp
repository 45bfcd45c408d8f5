// Adverts (banner and interstitials) and the rating prompt.

#include "runtime/runtime.h"
#include "shell/build_settings.h"
#include "shell/mainclass.h"
#include "shell/rating_texts.h"

namespace shell {

// Once per run, on the first arrival at the title screen.
void Mainclass::mainAdCallFun() {
    if (adCallVar) return;
    adCallVar = true;
    adService->set_units(std::string(settings::banner_unit), std::string(settings::interstitial_unit));
    adService->show_banner();
    rt::Services& services = rt::current().services();
    services.rating->create({rating_texts::first, rating_texts::title, rating_texts::create_message,
                             rating_texts::rate_now, rating_texts::ask_later, rating_texts::never},
                            0, 6, 0);
    if (services.app->architecture() == "ARM")
        listen(*this, rt::events::activate, "handleActivate", &Mainclass::handleActivate);
}

void Mainclass::handleActivate(rt::Event&) {
    rt::Services& services = rt::current().services();
    services.rating->on_app_activated();
    services.app->keep_awake(true);
}

void Mainclass::interAdFun() { interAdFunMain(); }

// Shows a ready interstitial, else starts loading one for a later checkpoint.
void Mainclass::interAdFunMain() {
    if (adService->interstitial_ready())
        adService->show_interstitial();
    else
        adService->load_interstitial();
}

void Mainclass::ratefun2(rt::Event&) { rateFun(); }

void Mainclass::rateFun() {
    rt::RatingService& rating = *rt::current().services().rating;
    if (!rating.rated()) rating.show(rating_texts::title, rating_texts::prompt_message);
}

}  // namespace shell
