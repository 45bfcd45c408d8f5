// Two copies of the game on one data folder, each a process of its own,
// saving while the other plays, as a player gets by starting the game twice.

#include <cerrno>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/file_store.h"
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

// A data folder whose saves this copy can make fail: with a full disk a
// save stops before its rename; with a folder that cannot be synced (one
// the player may not read, or a file system that refuses a folder's fsync)
// the rename lands and only the sync after it fails.
class FaultyDisk : public rt::FileStoreService {
public:
    FaultyDisk(const fs::path& dir, std::ostream& warnings) : rt::FileStoreService(dir, warnings) {}
    bool full = false;
    bool sync_fails = false;

protected:
    bool temp_file_written(const fs::path&) override { return !full; }
    int sync_folder(const fs::path& dir) override { return sync_fails ? EIO : rt::FileStoreService::sync_folder(dir); }
};

using Step = std::function<void(shell::Mainclass&, FaultyDisk&)>;

// A local level won after its seconds: the level-end sequence's saves (the
// one before the score in levels 2 and 3, the one on the escape page).
Step win_local(int level, int seconds) {
    return [=](shell::Mainclass& m, FaultyDisk&) {
        m.lev = level;
        m.timeCount(level) = seconds;
        if (level == 2 || level == 3) m.incFunc();
        m.scoreFunc(level);
        m.level_end_save();
    };
}
// A remote level won: its score method, which saves first for levels 13 to 15.
Step win_remote(int level, int seconds) {
    return [=](shell::Mainclass& m, FaultyDisk&) {
        m.lev = level;
        m.timeCount(level) = seconds;
        m.scoreFunc(level);
    };
}
Step disk(bool full, bool sync_fails, Step then) {
    return [=](shell::Mainclass& m, FaultyDisk& d) {
        d.full = full;
        d.sync_fails = sync_fails;
        then(m, d);
    };
}
Step on_full_disk(Step s) { return disk(true, false, s); }
Step on_good_disk(Step s) { return disk(false, false, s); }
Step on_unsyncable_folder(Step s) { return disk(false, true, s); }
Step nothing() {
    return [](shell::Mainclass&, FaultyDisk&) {};
}

struct FailedSaveCase {
    const char* name;
    json stored_before;
    std::vector<Step> a, b;  // each copy's steps, one a turn
    std::string order;
    json stored_after;  // the whole file at the end
    const char* a_warns;  // what copy A's store says on stderr
};

// Each step stands at a turn of its own; the copy reports its fields and
// what its store said.
void run_steps(ForkedCopy::Turns& turns, shell::Mainclass& m, FaultyDisk& d, const std::vector<Step>& steps,
               const std::ostringstream& warnings) {
    for (const Step& step : steps) {
        turns.turn();
        step(m, d);
    }
    json fields{{"selectCnt", m.selectCnt}};
    for (int n = 1; n <= shell::level_count; ++n) {
        if (m.gameScore(n) > 0) fields[score_key(n)] = m.gameScore(n);
        if (m.timeCount(n) > 0) fields[count_key(n)] = m.timeCount(n);
    }
    turns.report(json{{"fields", fields}, {"warnings", warnings.str()}}.dump());
}

// A save that failed, whole or only in its folder sync, must never let this
// copy's unsaved values stand in for what the file holds: the next save
// runs the rules against the file, so the other copy's progress stays, and
// what this copy won and could not save is written then.
TEST(ProgressStoreCopies, AFailedSaveUndoesNothingTheOtherCopySavedAndItsWinIsSavedNextTime) {
    const json level_one = {{"gameScore1", 33333}, {"timeCount1", 150}};
    auto with = [&](json more) {
        json all = level_one;
        all.update(more);
        return all;
    };
    const std::vector<FailedSaveCase> cases{
        {"(a) the unlock count never falls", with({{"selectCnt", 14}}),
         {on_full_disk(win_remote(14, 60)), on_good_disk(win_remote(13, 600))}, {win_remote(15, 30)}, "ABA",
         with({{"selectCnt", 16}, {"timeCount15", 30}, {"timeCount14", 60}, {"gameScore14", 83333},
               {"timeCount13", 600}}),
         "progress is not being saved"},
        {"(a) alone: the count raised by the failed save is saved next", with({{"selectCnt", 14}}),
         {on_full_disk(win_remote(14, 60)), on_good_disk(win_remote(13, 600))}, {nothing()}, "ABA",
         with({{"selectCnt", 15}, {"timeCount14", 60}, {"gameScore14", 83333}, {"timeCount13", 600}}),
         "progress is not being saved"},
        {"(b) a stored score and time stay", with({{"selectCnt", 13}}),
         {on_full_disk(win_local(2, 100)), on_good_disk(win_local(3, 120))}, {win_local(2, 10)}, "ABA",
         with({{"selectCnt", 13}, {"timeCount2", 10}, {"gameScore2", 500000}, {"timeCount3", 120},
               {"gameScore3", 41666}}),
         "progress is not being saved"},
        {"(b) alone: the level won on the full disk is saved next", with({{"selectCnt", 13}}),
         {on_full_disk(win_local(2, 100)), on_good_disk(win_local(3, 120))}, {nothing()}, "ABA",
         with({{"selectCnt", 13}, {"timeCount2", 100}, {"gameScore2", 50000}, {"timeCount3", 120},
               {"gameScore3", 41666}}),
         "progress is not being saved"},
        {"(c) a folder that cannot be synced: every save landed", with({{"selectCnt", 14}}),
         {on_unsyncable_folder(win_remote(14, 60)), on_unsyncable_folder(win_remote(13, 600))},
         {win_remote(15, 30)}, "ABA",
         with({{"selectCnt", 16}, {"timeCount15", 30}, {"timeCount14", 60}, {"gameScore14", 83333},
               {"timeCount13", 600}}),
         "may not survive a power cut"},
    };
    Deadline deadline(300);
    for (const FailedSaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write_store(c.stored_before);
        std::ostringstream warnings;
        auto store = std::make_shared<FaultyDisk>(dir.path(), warnings);
        ShellGame started(store);
        const auto [end_a, end_b] = test_support::play_two_copies(
            [&](ForkedCopy::Turns& t) { run_steps(t, started.shell(), *store, c.a, warnings); },
            [&](ForkedCopy::Turns& t) { run_steps(t, started.shell(), *store, c.b, warnings); }, c.order);
        ASSERT_TRUE(end_a.ok) << end_a.status;
        ASSERT_TRUE(end_b.ok) << end_b.status;

        const json stored = stored_file(dir);
        EXPECT_EQ(stored, c.stored_after);
        // A saved last: its fields hold what the file holds (a score computed
        // after its last save is not in the file yet).
        const json a = json::parse(end_a.report);
        for (const auto& [key, value] : a.at("fields").items())
            if (stored.contains(key)) {
                EXPECT_EQ(value, stored.at(key)) << key;
            }
        // Said once, however many saves it spoilt.
        const std::string said = a.at("warnings");
        EXPECT_NE(said.find(c.a_warns), std::string::npos) << said;
        EXPECT_EQ(said.find(c.a_warns), said.rfind(c.a_warns)) << said;
        EXPECT_EQ(json::parse(end_b.report).at("warnings"), "");
    }
}

}  // namespace
