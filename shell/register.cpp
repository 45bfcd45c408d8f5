/*
 * Ties class names to factories that make a new shared object on each call; the strings are the
 * keys the registry receives.
 */
#include "shell/register.h"

#include "shell/mainclass.h"
#include "shell/preloader_class.h"
#include "shell/social_link_button.h"

namespace shell {

void register_classes(rt::ClassRegistry& classes) {
    classes.add("Mainclass", [] { return std::make_shared<Mainclass>(); });
    classes.add("PreloaderClass", [] { return std::make_shared<PreloaderClass>(); });
    classes.add("ghyjnhmkhm_1207", [] { return std::make_shared<ghyjnhmkhm_1207>(); });
}

}  // namespace shell
