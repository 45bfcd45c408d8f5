/*
 * Checks how progress moves between the shell's fields and the store named Plovrin. Starting the
 * game loads the fields, incFunc merges them with the store and saves, and final_refresh reads
 * scores and counts back. Some tests use a real JSON file in a temporary folder, so they see what
 * a restart would find; others run without a folder and look at the flushed values of the
 * recording store. In a save, a valid stored score or count wins over the one in memory, which is
 * written just where the store has none.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "shell_fixture.h"

using nlohmann::json;
using shell_test::ShellGame;
using shell_test::TempDir;

namespace {

// Reads from disk each time, so it sees what has been flushed and not what a store still holds in
// memory. A file that is absent or cut short makes the parse throw, which fails the test.
json stored_file(const TempDir& dir) {
    std::ifstream in(dir.path() / "Plovrin.json");
    return json::parse(in);
}

// One row is one run in a folder of its own: write the file, start the game, apply setup, call
// incFunc once, compare. A nullptr leaves the function empty and the step is skipped. The file is
// compared as a whole, so a key too many fails the row just as a lost one does.
struct SaveCase {
    const char* name;
    json stored_before;                            // the store's file at start
    std::function<void(shell::Mainclass&)> setup;  // memory before the save
    json stored_after;                             // the whole file after the save
    std::function<void(shell::Mainclass&)> check;  // memory after the save
};

TEST(ProgressStoreSave, RulesAsATable) {
    const SaveCase cases[] = {
        {"fresh device: unlock count 13 and every count above 0, no score of 0", json::object(),
         [](shell::Mainclass& m) {
             m.lev = 2;
             m.timeCount(2) = 100;
             m.timeCount(9) = 7;
         },
         {{"selectCnt", 13}, {"timeCount2", 100}, {"timeCount9", 7}}, nullptr},
        {"a stored value takes precedence and sets memory back", {{"timeCount2", 100}, {"gameScore2", 50000}},
         [](shell::Mainclass& m) {
             // The start has already loaded 100 and 50000 into these fields. The setup overwrites
             // them afterwards, so memory and store disagree when the save begins.
             m.lev = 2;
             m.timeCount(2) = 150;
             m.gameScore(2) = 33333;
         },
         {{"selectCnt", 13}, {"timeCount2", 100}, {"gameScore2", 50000}},
         [](shell::Mainclass& m) {
             EXPECT_EQ(m.timeCount(2), 100);
             EXPECT_EQ(m.gameScore(2), 50000);
         }},
        {"a value of 0 in memory is neither written nor set back", {{"gameScore4", 900}},
         [](shell::Mainclass& m) {
             // The start loaded 900, so this 0 is a change made in memory. Were zeros set back
             // like other values, the check would find 900.
             m.lev = 1;
             m.gameScore(4) = 0;
         },
         {{"selectCnt", 13}, {"gameScore4", 900}}, [](shell::Mainclass& m) { EXPECT_EQ(m.gameScore(4), 0); }},
        {"level 13 raises the unlock count to 14", json::object(), [](shell::Mainclass& m) { m.lev = 13; },
         {{"selectCnt", 14}}, [](shell::Mainclass& m) { EXPECT_EQ(m.selectCnt, 14); }},
        {"level 14 raises it to 15", {{"selectCnt", 14}}, [](shell::Mainclass& m) { m.lev = 14; },
         {{"selectCnt", 15}}, [](shell::Mainclass& m) { EXPECT_EQ(m.selectCnt, 15); }},
        {"level 15 raises it to 16", {{"selectCnt", 15}}, [](shell::Mainclass& m) { m.lev = 15; },
         {{"selectCnt", 16}}, [](shell::Mainclass& m) { EXPECT_EQ(m.selectCnt, 16); }},
        {"a lower level never lowers it", {{"selectCnt", 15}}, [](shell::Mainclass& m) { m.lev = 3; },
         {{"selectCnt", 15}}, [](shell::Mainclass& m) { EXPECT_EQ(m.selectCnt, 15); }},
        {"the stored unlock count takes precedence", {{"selectCnt", 15}},
         [](shell::Mainclass& m) {
             // Lowers the loaded 15 to 14. With lev at 1 the level itself raises nothing, so the
             // 15 afterwards can come from the store alone.
             m.selectCnt = 14;
             m.lev = 1;
         },
         {{"selectCnt", 15}}, [](shell::Mainclass& m) { EXPECT_EQ(m.selectCnt, 15); }},
        {"never past 16", {{"selectCnt", 15}}, [](shell::Mainclass& m) { m.lev = 16; }, {{"selectCnt", 16}},
         [](shell::Mainclass& m) { EXPECT_EQ(m.selectCnt, 16); }},
        {"at 16 no selectCnt is written", json::object(),
         [](shell::Mainclass& m) {
             // The count has nowhere left to go, so the empty store stays without a selectCnt key,
             // while the score shows that the save did run.
             m.selectCnt = 16;
             m.lev = 16;
             m.gameScore(16) = 10;
         },
         {{"gameScore16", 10}}, [](shell::Mainclass& m) { EXPECT_EQ(m.selectCnt, 16); }},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write_store(c.stored_before);
        ShellGame g(dir.path());
        if (c.setup) c.setup(g.shell());
        g.shell().incFunc();
        EXPECT_EQ(stored_file(dir), c.stored_after);
        if (c.check) c.check(g.shell());
    }
}

TEST(ProgressStoreSave, ScoreOfAFirstWinOfLevelTwoIsStoredOnlyByTheNextSave) {
    ShellGame g;
    auto& store = g.game.services().store->store("Plovrin");
    g.shell().lev = 2;
    g.shell().timeCount(2) = 100;
    // Level 2 ends in this order: save first, score after. At the save gameScore2 is still 0 and
    // zeros are not written, so the key appears with the second incFunc. A level end therefore
    // needs a later save to keep the score.
    g.shell().incFunc();
    g.shell().scoreFunc(2);
    EXPECT_EQ(g.shell().gameScore(2), 50000);
    EXPECT_EQ(store.flushed().count("gameScore2"), 0u);
    EXPECT_EQ(store.flushed().at("timeCount2"), 100);
    g.shell().incFunc();
    EXPECT_EQ(store.flushed().at("gameScore2"), 50000);
}

struct BadValueCase {
    const char* key;
    json value;
};

// A stored value that is not a finite whole number of at least 0 (or an
// unlock count outside 1 to 16) counts as missing; the other keys still load.
TEST(ProgressStoreLoad, BadValuesCountAsMissing) {
    // Most rows break the type, the sign or the range. 1e12 and 3e9 are whole and positive, but
    // lie above 2147483647, the largest 32-bit int, and must be dropped rather than cut down to
    // some other number.
    const BadValueCase cases[] = {
        {"selectCnt", 0},          {"selectCnt", 17},      {"selectCnt", 12.5},       {"selectCnt", -3},
        {"selectCnt", "14"},       {"selectCnt", true},    {"gameScore4", -1},        {"gameScore4", 2.5},
        {"gameScore4", "100"},     {"gameScore4", false},  {"gameScore4", 1e12},      {"timeCount6", -0.5},
        {"timeCount6", "a lot"},   {"timeCount6", 3e9},
    };
    for (const BadValueCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        TempDir dir;
        json stored = {{"selectCnt", 15}, {"gameScore4", 700}, {"timeCount6", 30}, {"gameScore9", 11}};
        // Replaces at most one of the four good values. The others serve as controls, and the key
        // that was hit must fall back to its start value: 13 for the unlock count, 0 for a score
        // or a count.
        stored[c.key] = c.value;
        dir.write_store(stored);
        ShellGame g(dir.path());
        EXPECT_EQ(g.shell().selectCnt, std::string(c.key) == "selectCnt" ? 13 : 15);
        EXPECT_EQ(g.shell().gameScore(4), std::string(c.key) == "gameScore4" ? 0 : 700);
        EXPECT_EQ(g.shell().timeCount(6), std::string(c.key) == "timeCount6" ? 0 : 30);
        EXPECT_EQ(g.shell().gameScore(9), 11);
    }
}

TEST(ProgressStoreLoad, WholeNumbersWrittenAsFractionsStillLoad) {
    TempDir dir;
    // JSON text with a decimal point parses to a floating-point number, so this shows that the
    // value decides and not the number's type. A stored 0 is valid too, though it reads the same
    // as no key.
    dir.write_store(json::parse(R"({"selectCnt": 16.0, "timeCount6": 30.0, "gameScore1": 0})"));
    ShellGame g(dir.path());
    EXPECT_EQ(g.shell().selectCnt, 16);
    EXPECT_EQ(g.shell().timeCount(6), 30);
    EXPECT_EQ(g.shell().gameScore(1), 0);
}

// A damaged stored value does not block the save: it counts as missing and
// the value in memory replaces it.
TEST(ProgressStoreSave, ABadStoredValueIsReplacedByTheValueInMemory) {
    ShellGame g;
    auto& store = g.game.services().store->store("Plovrin");
    // Put into the recording store after the start, so the load has not seen these values and the
    // save meets them first. NaN could not come from a file, as JSON has no way to write it.
    store.write("gameScore3", std::numeric_limits<double>::quiet_NaN());
    store.write("timeCount3", "ninety");
    // 40 lies outside 1 to 16 and counts as missing, so the 13 in memory is written.
    store.write("selectCnt", 40);
    g.shell().lev = 3;
    g.shell().gameScore(3) = 700;
    g.shell().timeCount(3) = 90;
    g.shell().incFunc();
    EXPECT_EQ(g.shell().gameScore(3), 700);
    EXPECT_EQ(g.shell().timeCount(3), 90);
    EXPECT_EQ(g.shell().selectCnt, 13);
    EXPECT_EQ(store.flushed().at("gameScore3"), 700);
    EXPECT_EQ(store.flushed().at("timeCount3"), 90);
    EXPECT_EQ(store.flushed().at("selectCnt"), 13);
}

TEST(ProgressStoreReload, FinalRefreshReloadsScoresAndCountsButNotTheUnlockCount) {
    TempDir dir;
    dir.write_store({{"selectCnt", 14}, {"gameScore1", 500}, {"timeCount1", 100}});
    ShellGame g(dir.path());
    // Each change puts memory at odds with the store in one way: two fields with a stored key, one
    // field without a key, and the unlock count. The refresh has to undo the first two and leave
    // the others.
    g.shell().gameScore(1) = 1;
    g.shell().timeCount(1) = 2;
    g.shell().gameScore(2) = 3;
    g.shell().selectCnt = 15;
    g.shell().final_refresh();
    EXPECT_EQ(g.shell().gameScore(1), 500);
    EXPECT_EQ(g.shell().timeCount(1), 100);
    EXPECT_EQ(g.shell().gameScore(2), 3) << "a key the store does not hold leaves the field";
    EXPECT_EQ(g.shell().selectCnt, 15);
}

// Play level 2 to its end, close the app, start it again: the fields hold
// exactly what the store holds.
TEST(ProgressStoreRestart, ARestartReadsBackExactlyWhatWasStored) {
    TempDir dir;
    {
        // The inner scope ends the first game before the file is read and a second game opens the
        // same folder.
        ShellGame g(dir.path());
        g.to_title();
        g.choose_level(2);
        // The level's clock began during choose_level, so 100000 ms more count exactly 100
        // seconds. win() then saves the count, works out the score of 50000 from it and saves
        // again at the level's end.
        g.wait(100000);
        g.level().win();
        ASSERT_EQ(g.screen(), "escapepage");
    }
    json stored = stored_file(dir);
    EXPECT_EQ(stored, json({{"selectCnt", 13}, {"timeCount2", 100}, {"gameScore2", 50000}}));

    ShellGame again(dir.path());
    EXPECT_EQ(again.shell().selectCnt, 13);
    // A key the file lacks gives 0 here, so the 30 fields that were not stored are checked as well
    // as the two that were.
    for (int n = 1; n <= 16; ++n) {
        std::string s = "gameScore" + std::to_string(n), t = "timeCount" + std::to_string(n);
        EXPECT_EQ(again.shell().gameScore(n), stored.value(s, 0)) << s;
        EXPECT_EQ(again.shell().timeCount(n), stored.value(t, 0)) << t;
    }
}

}  // namespace
