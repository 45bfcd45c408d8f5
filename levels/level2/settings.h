#pragma once

#include "engine/settings.h"

namespace level2 {

// The engine settings of level 2: how the engine carries this level.
const engine::Settings& engine_settings();

}  // namespace level2
