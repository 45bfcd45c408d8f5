// The exit dialog that the device's Back key brings up on every screen.

#include "runtime/runtime.h"
#include "shell/mainclass.h"

namespace shell {

namespace {
constexpr double dialog_shown_y = 380.35;
constexpr double dialog_away_y = 1700;
constexpr double dialog_fade_seconds = 0.7;
}  // namespace

void Mainclass::handleKeys(rt::Event& e) {
    if (e.key_code != rt::keys::back) return;
    Clip& dialog = child("gamesClose_mc");
    // A fade still running from "no" would hide the dialog just shown.
    rt::current().tweens().kill(&dialog);
    dialog.alpha = 1;
    dialog.visible = true;
    dialog.y = dialog_shown_y;
    listen(dialog.child("yes_btn"), rt::events::mouse_down, "yesFunclose1", &Mainclass::yesFunclose1);
    listen(dialog.child("no_btn"), rt::events::mouse_down, "noFunclose1", &Mainclass::noFunclose1);
    e.prevent_default();
}

void Mainclass::yesFunclose1(rt::Event&) {
    stop_all_sounds();
    rt::current().services().app->quit();
}

void Mainclass::noFunclose1(rt::Event&) {
    Clip& dialog = child("gamesClose_mc");
    rt::TweenTo end;
    end.alpha = 0;
    std::weak_ptr<Clip> weak = dialog.self();
    rt::current().tweens().to(dialog.self(), dialog_fade_seconds, end, [weak] {
        if (auto d = weak.lock()) {
            d->visible = false;
            d->y = dialog_away_y;
        }
    });
}

}  // namespace shell
