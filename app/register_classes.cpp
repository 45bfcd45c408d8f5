#include "app/register_classes.h"

namespace app {

void register_game_classes(rt::ClassRegistry&) {}

rt::Clip* shell_current_level(rt::Clip&) { return nullptr; }

}  // namespace app
