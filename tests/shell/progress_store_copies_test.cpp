// Two copies of the game on one data folder, each a process of its own,
// saving while the other plays, as a player gets by starting the game twice.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "shell_fixture.h"
#include "tests/common/deadline.h"
#include "tests/common/forked_copy.h"

namespace fs = std::filesystem;
using nlohmann::json;
using shell_test::ShellGame;
using shell_test::TempDir;
using test_support::Deadline;
using test_support::ForkedCopy;

namespace {

std::string score_key(int n) { return "gameScore" + std::to_string(n); }
std::string count_key(int n) { return "timeCount" + std::to_string(n); }

json stored_file(const TempDir& dir) {
    std::ifstream in(dir.path() / "Plovrin.json");
    return json::parse(in);
}

// A play of one level that ends in a win, and the level chosen last.
struct Play {
    int level;
    int seconds;
    int lev;
};

// One copy's part: at its first turn the level is won after its seconds
// (the save the win runs before the score, then the score), at its second
// the save after the win runs. It reports its fields for the level.
void play_copy(ForkedCopy::Turns& turns, shell::Mainclass& m, const Play& play) {
    turns.turn();
    m.lev = play.lev;
    m.timeCount(play.level) = play.seconds;
    m.incFunc();
    m.scoreFunc(play.level);
    turns.turn();
    m.incFunc();
    turns.report(json{{"selectCnt", m.selectCnt},
                      {score_key(play.level), m.gameScore(play.level)},
                      {count_key(play.level), m.timeCount(play.level)}}
                     .dump());
}

struct CopiesCase {
    const char* name;
    json stored_before;
    Play a, b;
    json stored_if_a_saves_first;  // the whole file at the end
    json stored_if_b_saves_first;
};

// Empties the folder and puts the store's file back as it was when the game
// started, so that each round starts as two fresh starts would.
void put_back(const TempDir& dir, const json& stored) {
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
    dir.write_store(stored);
}

TEST(ProgressStoreCopies, TwoCopiesPlayingAtOnceLoseNoKeyAndKeepTheStoredValues) {
    const json level_one = {{"selectCnt", 13}, {"gameScore1", 33333}, {"timeCount1", 150}};
    auto with = [&](json more) {
        json all = level_one;
        all.update(more);
        return all;
    };
    const std::vector<CopiesCase> cases{
        {"levels 2 and 3: each keeps the other's", level_one, {2, 100, 2}, {3, 120, 3},
         with({{"timeCount2", 100}, {"gameScore2", 50000}, {"timeCount3", 120}, {"gameScore3", 41666}}),
         with({{"timeCount2", 100}, {"gameScore2", 50000}, {"timeCount3", 120}, {"gameScore3", 41666}})},
        {"level 2 twice: the count stored first and its score stay", level_one, {2, 100, 2}, {2, 150, 2},
         with({{"timeCount2", 100}, {"gameScore2", 50000}}), with({{"timeCount2", 150}, {"gameScore2", 33333}})},
        {"levels 14 and 13: the unlock count only grows", {{"selectCnt", 14}}, {14, 60, 14}, {13, 600, 13},
         {{"selectCnt", 15}, {"timeCount14", 60}, {"gameScore14", 83333}, {"timeCount13", 600}, {"gameScore13", 8333}},
         {{"selectCnt", 15}, {"timeCount14", 60}, {"gameScore14", 83333}, {"timeCount13", 600}, {"gameScore13", 8333}}},
    };
    Deadline deadline(300);
    int rounds = 0, keys_lost = 0;
    for (const CopiesCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write_store(c.stored_before);
        // Both copies are this started game, forked: each has read the store
        // at its start and holds it in memory.
        ShellGame started(dir.path());
        for (const auto& [order, rounds_of_order] : test_support::orders_of_two_turns_each(4, 40)) {
            for (int round = 0; round < rounds_of_order; ++round) {
                SCOPED_TRACE(order + " round " + std::to_string(round));
                put_back(dir, c.stored_before);
                const auto [end_a, end_b] = test_support::play_two_copies(
                    [&](ForkedCopy::Turns& t) { play_copy(t, started.shell(), c.a); },
                    [&](ForkedCopy::Turns& t) { play_copy(t, started.shell(), c.b); }, order);
                EXPECT_TRUE(end_a.ok) << end_a.status;
                EXPECT_TRUE(end_b.ok) << end_b.status;
                ++rounds;

                const json stored = stored_file(dir);
                const json* expected = &c.stored_if_a_saves_first;
                if (order == "free" ? stored != c.stored_if_a_saves_first : order[0] == 'B')
                    expected = &c.stored_if_b_saves_first;
                for (const auto& [key, value] : expected->items()) keys_lost += stored.value(key, json()) != value;
                EXPECT_EQ(stored, *expected);

                // Each copy's last save set its fields back to what the store
                // holds; the unlock count is at most the stored one, and it
                // is the stored one for the copy that saved last.
                for (const auto* end : {&end_a, &end_b}) {
                    if (!end->ok) continue;
                    const json fields = json::parse(end->report);
                    for (const auto& [key, value] : fields.items()) {
                        if (key == "selectCnt") {
                            EXPECT_LE(value, stored.at("selectCnt"));
                            bool saved_last = order != "free" && (end == &end_a) == (order.back() == 'A');
                            if (saved_last) {
                                EXPECT_EQ(value, stored.at("selectCnt"));
                            }
                        } else {
                            EXPECT_EQ(value, stored.value(key, json())) << key;
                        }
                    }
                }
            }
        }
    }
    std::cout << rounds << " rounds of two copies of the game saving, " << keys_lost << " keys lost or changed\n";
    EXPECT_EQ(keys_lost, 0);
}

}  // namespace
