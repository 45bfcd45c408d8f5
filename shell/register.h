#pragma once

#include "runtime/class_registry.h"

namespace shell {

// Registers the shell's clip classes: Mainclass (the main timeline),
// PreloaderClass and the social-link button ghyjnhmkhm_1207.
void register_classes(rt::ClassRegistry& classes);

}  // namespace shell
