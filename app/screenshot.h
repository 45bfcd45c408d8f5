#pragma once

#include <string>

#include "runtime/runtime.h"

namespace app {

// Renders the stage into a PNG file with the desktop renderer; needs no display.
bool write_screenshot(rt::Runtime& runtime, const std::string& path, std::string& error);

}  // namespace app
