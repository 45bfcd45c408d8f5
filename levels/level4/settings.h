#pragma once

#include "engine/settings.h"

namespace level4 {

// The engine settings of level 4: how the engine carries this level.
const engine::Settings& engine_settings();

}  // namespace level4
