#pragma once

#include "engine/settings.h"

namespace level3 {

// The engine settings of level 3: how the engine carries this level.
const engine::Settings& engine_settings();

}  // namespace level3
