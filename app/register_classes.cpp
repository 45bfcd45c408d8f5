/*
 * Keeps the one table that wires the built-in levels into the app, with the functions that serve
 * the rest of the app from it. Registration runs the shell's classes first and then each row; the
 * generated class names use the same count that the table is checked against at compile time.
 */
#include "app/register_classes.h"

#include <array>

#include "levels/level1/puzzles.h"
#include "levels/level1/register.h"
#include "levels/level1/settings.h"
#include "levels/level2/puzzles.h"
#include "levels/level2/register.h"
#include "levels/level2/settings.h"
#include "levels/level3/puzzles.h"
#include "levels/level3/register.h"
#include "levels/level3/settings.h"
#include "levels/level4/puzzles.h"
#include "levels/level4/register.h"
#include "levels/level4/settings.h"
#include "shell/mainclass.h"
#include "shell/register.h"

namespace app {

namespace {

// A row's index is its level number less one, so a new level goes at the end and last_local_level
// grows with it.
constexpr auto levels = std::to_array<BuiltInLevel>({
    {level1::register_classes, level1::engine_settings, level1::puzzle_rows},
    {level2::register_classes, level2::engine_settings, level2::puzzle_rows},
    {level3::register_classes, level3::engine_settings, level3::puzzle_rows},
    {level4::register_classes, level4::engine_settings, level4::puzzle_rows},
});
static_assert(levels.size() == shell::last_local_level,
              "one row per built-in level: shell/level_numbers.h counts them");

}  // namespace

std::span<const BuiltInLevel> built_in_levels() { return levels; }

void register_game_classes(rt::ClassRegistry& classes) {
    shell::register_classes(classes);
    for (const BuiltInLevel& level : levels) level.register_classes(classes);
}

std::vector<std::string> local_level_classes() {
    std::vector<std::string> names;
    // Counts from 1: four levels give "level1" to "level4", the names Game hands to the content
    // check.
    for (int n = 1; n <= shell::last_local_level; ++n) names.push_back("level" + std::to_string(n));
    return names;
}

rt::Clip* shell_current_level(rt::Clip& root) {
    // Another root, such as one chosen with --root, fails the cast and gives nullptr.
    auto* main = dynamic_cast<shell::Mainclass*>(&root);
    return main ? main->bgClip.get() : nullptr;
}

}  // namespace app
