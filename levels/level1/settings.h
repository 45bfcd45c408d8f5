#pragma once

#include "engine/settings.h"

namespace level1 {

// The engine settings of level 1: how the engine carries this level.
const engine::Settings& engine_settings();

}  // namespace level1
