// The app's table of built-in levels and the shell's count agree: the shell
// starts level n as the class "level" + n, so row n must register that class,
// and the level it builds must carry row n's settings.
#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "app/register_classes.h"
#include "engine/level.h"
#include "shell/level_numbers.h"

namespace {

TEST(BuiltInLevels, RowNRegistersTheClassThatTheShellStartsAsLevelN) {
    app::Game game;
    ASSERT_EQ(app::built_in_levels().size(), static_cast<std::size_t>(shell::last_local_level));
    int n = 0;
    for (const app::BuiltInLevel& row : app::built_in_levels()) {
        ++n;
        const std::string name = "level" + std::to_string(n);
        SCOPED_TRACE(name);
        rt::ClipPtr clip = game.runtime().classes().make(name);
        auto* level = dynamic_cast<engine::Level*>(clip.get());
        ASSERT_NE(level, nullptr) << "no room-engine level is registered as " << name;
        // The level keeps a copy of its settings: the fields that tell levels apart.
        const engine::Settings& built = level->settings();
        const engine::Settings& listed = row.engine_settings();
        EXPECT_EQ(listed.level, n);
        EXPECT_EQ(built.level, listed.level);
        EXPECT_EQ(built.clock_id, listed.clock_id);
        EXPECT_EQ(built.scripted_frames, listed.scripted_frames);
        EXPECT_EQ(built.end.clip_class + built.end.scene, listed.end.clip_class + listed.end.scene);
    }
    EXPECT_FALSE(game.runtime().classes().has("level" + std::to_string(shell::last_local_level + 1)))
        << "a level past the count is registered";
}

}  // namespace
