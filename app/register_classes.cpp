#include "app/register_classes.h"

#include "levels/level1/register.h"
#include "levels/level2/register.h"
#include "levels/level3/register.h"
#include "levels/level4/register.h"
#include "shell/mainclass.h"
#include "shell/register.h"

namespace app {

void register_game_classes(rt::ClassRegistry& classes) {
    shell::register_classes(classes);
    level1::register_classes(classes);
    level2::register_classes(classes);
    level3::register_classes(classes);
    level4::register_classes(classes);
}

std::vector<std::string> local_level_classes() {
    std::vector<std::string> names;
    for (int n = 1; n <= shell::last_local_level; ++n) names.push_back("level" + std::to_string(n));
    return names;
}

rt::Clip* shell_current_level(rt::Clip& root) {
    auto* main = dynamic_cast<shell::Mainclass*>(&root);
    return main ? main->bgClip.get() : nullptr;
}

}  // namespace app
