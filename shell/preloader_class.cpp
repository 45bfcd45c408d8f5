#include "shell/preloader_class.h"

#include <cmath>

#include "runtime/runtime.h"
#include "shell/mainclass.h"

namespace shell {

namespace {
constexpr double delay_after_count_ms = 1000;

// Bytes of the app's own file loaded so far over its total bytes. The app
// is a local program that the system has loaded whole before the first
// display frame, so the whole file counts as loaded from the first frame.
double loaded_fraction() { return 1.0; }
}  // namespace

// The listener sits on the preloader itself: display frames reach every
// listening clip on the stage, and it goes away with the preloader.
void PreloaderClass::constructed() {
    add_listener(rt::events::enter_frame, this, "loadTick", [this](rt::Event& e) { loadTick(e); });
}

void PreloaderClass::loadTick(rt::Event&) {
    txtPerct = std::floor(loaded_fraction() * 100 + 0.5);
    if (txtPerct > loadedval) loadedval += 1;
    if (loadedval == 100 && txtPerct >= 100 && !loadingVar) {
        loadingVar = true;
        remove_listener(rt::events::enter_frame, this, "loadTick");
        std::weak_ptr<Clip> weak = self();
        rt::current().scheduler().set_timeout(delay_after_count_ms, [weak] {
            if (auto me = weak.lock()) static_cast<PreloaderClass&>(*me).loadCompleteFun();
        });
    }
}

void PreloaderClass::loadCompleteFun() { shell::main().goto_and_play(2); }

}  // namespace shell
