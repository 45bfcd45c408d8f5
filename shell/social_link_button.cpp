/*
 * The button arms its own click in its first frame's script, and the handler has the browser
 * service open the address held in the settings.
 */
#include "shell/social_link_button.h"

#include "runtime/runtime.h"
#include "shell/build_settings.h"

namespace shell {

void ghyjnhmkhm_1207::constructed() {
    add_frame_script(1, [this] {
        add_listener(rt::events::click, this, "decorefun", [this](rt::Event& e) { decorefun(e); });
    });
}

void ghyjnhmkhm_1207::decorefun(rt::Event&) {
    rt::current().services().browser->open(std::string(settings::social_page));
}

}  // namespace shell
