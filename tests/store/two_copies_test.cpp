// Two copies of the program on one data folder, each in a process of its
// own, as a player gets by starting the game twice.

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/file_store.h"
#include "runtime/store_lock.h"
#include "tests/common/deadline.h"
#include "tests/common/forked_copy.h"
#include "tests/common/temp_dir.h"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::Deadline;
using test_support::ForkedCopy;
using test_support::TempDir;

namespace {

json file_of(const fs::path& dir) {
    std::ifstream in(dir / "Plovrin.json");
    return json::parse(in);
}

// The names in the folder that start with the prefix.
std::vector<std::string> names_starting(const fs::path& dir, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
}

std::vector<std::string> temp_files_in(const fs::path& dir) { return names_starting(dir, ".Plovrin.json.tmp-"); }
std::vector<std::string> kept_aside(const fs::path& dir) { return names_starting(dir, "Plovrin.json.bad-"); }

// The keys a round checks: the one stored before both copies started, the
// two each copy writes, and one both write.
const std::vector<std::string> round_keys{"before", "A1", "A2", "B1", "B2", "shared"};

// One copy's part in a round: it opens the store, then at each of its two
// turns writes a key of its own and flushes; at the first it also writes
// "shared" with its name. It reports the store as it reads it at the end.
void play_copy(ForkedCopy::Turns& turns, const fs::path& dir, char copy) {
    std::ostringstream warnings;
    rt::FileStoreService service(dir, warnings);
    rt::KeyValueStore& store = service.open("Plovrin");
    for (int step = 1; step <= 2; ++step) {
        turns.turn();
        store.write(std::string(1, copy) + std::to_string(step), step);
        if (step == 1) store.write("shared", std::string(1, copy));
        EXPECT_TRUE(store.flush()) << copy << " step " << step;
    }
    json view = json::object();
    for (const auto& key : round_keys)
        if (auto value = store.read(key)) view[key] = *value;
    turns.report(view.dump());
    EXPECT_EQ(warnings.str(), "");
}

TEST(TwoCopiesOnOneFolder, EachFlushChangesOnlyItsOwnKeysAndKeepsWhatTheOtherSaved) {
    Deadline deadline(300);
    int rounds = 0, keys_lost = 0;
    for (const auto& [order, rounds_of_order] : test_support::orders_of_two_turns_each(10, 150)) {
        for (int round = 0; round < rounds_of_order; ++round) {
            SCOPED_TRACE(order + " round " + std::to_string(round));
            TempDir dir("two-copies");
            std::ofstream(dir / "Plovrin.json") << R"({"before": 1})";
            // Both have read the store before either flushes.
            const auto [end_a, end_b] =
                test_support::play_two_copies([&](ForkedCopy::Turns& t) { play_copy(t, dir.path(), 'A'); },
                                              [&](ForkedCopy::Turns& t) { play_copy(t, dir.path(), 'B'); }, order);
            EXPECT_TRUE(end_a.ok) << end_a.status;
            EXPECT_TRUE(end_b.ok) << end_b.status;
            ++rounds;

            const json stored = file_of(dir.path());
            json expected = {{"before", 1}, {"A1", 1}, {"A2", 2}, {"B1", 1}, {"B2", 2}};
            if (order == "free") {
                // The later of the two first flushes wrote it last.
                EXPECT_TRUE(stored.value("shared", "") == "A" || stored.value("shared", "") == "B") << stored;
                expected["shared"] = stored.value("shared", "");
            } else {
                expected["shared"] = std::string(1, order.find('B') > order.find('A') ? 'B' : 'A');
            }
            for (const auto& key : round_keys) keys_lost += stored.value(key, json()) != expected[key];
            EXPECT_EQ(stored, expected);
            const ForkedCopy::End& last = order.back() == 'A' ? end_a : end_b;
            if (order != "free" && last.ok) {
                // The copy that flushed last reads what the file holds.
                EXPECT_EQ(json::parse(last.report), expected);
            }
            EXPECT_EQ(temp_files_in(dir.path()), std::vector<std::string>{});
        }
    }
    std::cout << rounds << " rounds of two copies flushing, " << keys_lost << " keys lost or changed\n";
    EXPECT_EQ(keys_lost, 0);
}

// One copy saves in a tight loop while another starts again and again: no
// start may take a temporary file of a save under way for one left by a
// killed save.
TEST(TwoCopiesOnOneFolder, CopiesStartingDuringASaveLoopNeverRemoveALiveSave) {
    constexpr int saves = 200;
    constexpr int most_opens = 20000;  // then the opener only waits, which bounds its CPU
    Deadline deadline(300);
    TempDir dir("two-copies");
    ForkedCopy saver([&](ForkedCopy::Turns& t) {
        std::ostringstream warnings;
        rt::FileStoreService service(dir.path(), warnings);
        rt::KeyValueStore& store = service.open("Plovrin");
        t.turn();
        int failed = 0;
        for (int n = 1; n <= saves; ++n) {
            store.write("n", n);
            failed += !store.flush();
        }
        t.report(std::to_string(failed));
        EXPECT_EQ(warnings.str(), "");
    });
    ASSERT_TRUE(saver.at_turn());
    saver.go();
    int opens = 0;
    while (opens < most_opens && !saver.has_news()) {
        std::ostringstream warnings;
        rt::FileStoreService service(dir.path(), warnings);
        service.open("Plovrin");
        ++opens;
        EXPECT_EQ(warnings.str(), "") << "open " << opens;
    }
    const ForkedCopy::End end = saver.finish();
    ASSERT_TRUE(end.ok) << end.status;
    std::cout << saves << " saves against " << opens << " opens, " << end.report << " saves failed\n";
    EXPECT_EQ(end.report, "0") << "saves that failed";
    EXPECT_EQ(file_of(dir.path()), json({{"n", saves}}));
    EXPECT_EQ(temp_files_in(dir.path()), std::vector<std::string>{});
}

// True once a process waits for a flock on the file: /proc/locks marks
// the waiters with "->" and names the file by its inode.
bool someone_waits_to_lock(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return false;
    const std::string inode = ":" + std::to_string(st.st_ino) + " ";
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        if (line.find("-> FLOCK") != std::string::npos && line.find(inode) != std::string::npos) return true;
    return false;
}

// A copy that starts on a bad file while another saves over it waits for
// the save, and then keeps aside nothing: the file it finds is the new one.
TEST(TwoCopiesOnOneFolder, ACopyStartingOnABadFileDuringASaveReadsTheSavedFile) {
    Deadline deadline(ForkedCopy::child_deadline_seconds + 30);
    TempDir dir("two-copies");
    std::ofstream(dir / "Plovrin.json") << R"({"selectCnt": 14, "game)";
    const fs::path lock_file = dir / ".Plovrin.json.lock";
    ForkedCopy saver([&](ForkedCopy::Turns& t) {
        rt::StoreLock lock(lock_file, rt::StoreLock::Wait::until_free);
        EXPECT_TRUE(lock.held());
        t.turn();
        while (!someone_waits_to_lock(lock_file)) {
            // A start that does not wait has kept the bad file aside by now.
            if (!kept_aside(dir.path()).empty()) return;
            ::sched_yield();
        }
        // What a save does under the lock: a complete file renamed over the old.
        std::ofstream(dir / "saved") << R"({"selectCnt": 15})";
        fs::rename(dir / "saved", dir / "Plovrin.json");
    });
    ASSERT_TRUE(saver.at_turn());
    saver.go();
    std::ostringstream warnings;
    rt::FileStoreService service(dir.path(), warnings);
    EXPECT_EQ(service.open("Plovrin").read("selectCnt"), json(15));
    const ForkedCopy::End end = saver.finish();
    EXPECT_TRUE(end.ok) << end.status;
    EXPECT_EQ(warnings.str(), "");
    EXPECT_EQ(file_of(dir.path()), json({{"selectCnt", 15}}));
    EXPECT_EQ(kept_aside(dir.path()), std::vector<std::string>{});
}

}  // namespace
