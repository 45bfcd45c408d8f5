// The level 2 play-through script, played by the headless game with level 2's
// classes and the replay seed's tile shuffle; then what the win left in the
// shell and in the progress store.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/script_player.h"
#include "levels/level2/register.h"
#include "shell/mainclass.h"
#include "tests/level2/level2_fixture.h"

namespace {

TEST(Level2PlayThrough, FromTheTitleToTheEscapePageWithTheSaveBeforeTheScore) {
    quorvel::RandomSource saved = quorvel::set_random_source(quorvel::seeded_random(level2_test::shuffle_seed));
    {
        app::GameOptions options;
        options.extra_classes = level2::register_classes;
        app::Game game(options);
        std::ifstream script(ESCAPE_SOURCE_DIR "/tests/scripts/level2/playthrough.script");
        ASSERT_TRUE(script) << "the play-through script is missing";
        std::ostringstream out, err;
        ASSERT_EQ(app::run_script(game, script, out, err), 0) << err.str();

        auto& shell = dynamic_cast<shell::Mainclass&>(game.root());
        const int seconds = shell.timeCount(2);
        ASSERT_GT(seconds, 0);
        EXPECT_EQ(shell.gameScore(2), static_cast<int>(50000.0 / seconds * 100));
        EXPECT_EQ(shell.child("levelscore_txt").text(), std::to_string(shell.gameScore(2)));
        EXPECT_FALSE(shell.level_clock_running(2));

        // The level end saves once before the score exists (the count only),
        // then the closing save writes the score.
        const auto& log = game.services().log.lines();
        auto first = [&](const std::string& prefix) {
            for (std::size_t i = 0; i < log.size(); ++i)
                if (log[i].rfind(prefix, 0) == 0) return static_cast<long>(i);
            return -1L;
        };
        const long count_written = first("store Plovrin write timeCount2 " + std::to_string(seconds));
        const long score_written = first("store Plovrin write gameScore2 ");
        ASSERT_GE(count_written, 0) << out.str();
        ASSERT_GE(score_written, 0) << out.str();
        EXPECT_LT(count_written, score_written);
        bool flushed_between = false;
        for (long i = count_written; i < score_written; ++i) flushed_between |= log[i] == "store Plovrin flush";
        EXPECT_TRUE(flushed_between);
    }
    quorvel::set_random_source(saved);
}

}  // namespace
