#pragma once

#include "runtime/class_registry.h"

namespace level4 {

// Registers the five glasses and the five stands of "zoom25".
void register_glasses_and_stands(rt::ClassRegistry& classes);

}  // namespace level4
