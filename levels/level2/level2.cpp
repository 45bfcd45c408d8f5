#include "levels/level2/level2.h"

#include <stdexcept>

#include "engine/settings.h"
#include "engine/shell_link.h"

namespace level2 {

level2::level2() : engine::Level(engine::settings_of(2)) {
    fill_scenes();
    fill_items();
}

level2& level_of(const rt::Clip& clip) {
    for (rt::Clip* c = clip.parent(); c; c = c->parent())
        if (auto* level = dynamic_cast<level2*>(c)) return *level;
    if (engine::Level* current = engine::current_level()) return engine::as<level2>(*current);
    throw std::logic_error(clip.class_name() + " '" + clip.name() + "' is not inside a level 2");
}

}  // namespace level2
