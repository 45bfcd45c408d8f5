#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/file_store.h"
#include "tests/common/temp_dir.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using test_support::TempDir;

std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void spit(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// File names in the folder, sorted.
std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool starts_with(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The files kept aside for Plovrin.json.
std::vector<std::string> aside_files(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& n : names_in(dir))
        if (starts_with(n, "Plovrin.json.bad-")) out.push_back(n);
    return out;
}

class FileStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    std::ostringstream warnings;
    fs::path file() const { return dir.path() / "Plovrin.json"; }
};

TEST_F(FileStoreTest, FlushedValuesSurviveARestartWithTheirTypes) {
    {
        rt::FileStoreService service(dir.path(), warnings);
        auto& store = service.open("Plovrin");
        store.write("selectCnt", 14.0);
        store.write("gameScore1", 2500);
        store.write("big", std::numeric_limits<long long>::max());
        store.write("name", "snow \"globe\" ✓");
        store.write("muted", true);
        store.write("gameScore1", 3125);  // the last write wins
        service.open("other").write("gameScore1", 7);
        ASSERT_TRUE(store.flush());
        ASSERT_TRUE(service.open("other").flush());
    }
    rt::FileStoreService restarted(dir.path(), warnings);
    auto& store = restarted.open("Plovrin");
    EXPECT_EQ(store.read("selectCnt"), json(14.0));
    ASSERT_TRUE(store.read("gameScore1"));
    EXPECT_TRUE(store.read("gameScore1")->is_number_integer());
    EXPECT_EQ(*store.read("gameScore1"), 3125);
    EXPECT_EQ(store.read("big"), json(std::numeric_limits<long long>::max()));
    EXPECT_EQ(store.read("name"), json("snow \"globe\" ✓"));
    EXPECT_EQ(store.read("muted"), json(true));
    EXPECT_FALSE(store.read("timeCount1"));
    EXPECT_EQ(restarted.open("other").read("gameScore1"), json(7));
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"Plovrin.json", "other.json"}));
    EXPECT_EQ(warnings.str(), "");
}

TEST_F(FileStoreTest, OpeningTheSameNameGivesTheSameStore) {
    rt::FileStoreService service(dir.path(), warnings);
    auto& first = service.open("Plovrin");
    first.write("selectCnt", 15);
    EXPECT_EQ(&service.open("Plovrin"), &first);
    EXPECT_EQ(service.open("Plovrin").read("selectCnt"), json(15));
    EXPECT_NE(&service.open("other"), &first);
}

TEST_F(FileStoreTest, WritesStayInMemoryUntilFlushed) {
    {
        rt::FileStoreService service(dir.path(), warnings);
        auto& store = service.open("Plovrin");
        store.write("selectCnt", 14);
        ASSERT_TRUE(store.flush());
        store.write("selectCnt", 15);
        store.write("gameScore1", 100);
        EXPECT_EQ(store.read("selectCnt"), json(15));
    }
    rt::FileStoreService restarted(dir.path(), warnings);
    auto& store = restarted.open("Plovrin");
    EXPECT_EQ(store.read("selectCnt"), json(14));
    EXPECT_FALSE(store.read("gameScore1"));
}

TEST_F(FileStoreTest, MissingFileOrFolderIsAnEmptyStoreAndFlushCreatesThem) {
    const fs::path data = dir.path() / "not" / "yet";
    rt::FileStoreService service(data, warnings);
    auto& store = service.open("Plovrin");
    EXPECT_FALSE(store.read("selectCnt"));
    EXPECT_FALSE(fs::exists(data));  // opening writes nothing
    store.write("selectCnt", 14);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(json::parse(slurp(data / "Plovrin.json")), json({{"selectCnt", 14}}));
    EXPECT_EQ(names_in(data), std::vector<std::string>{"Plovrin.json"});  // no temporary file left
    EXPECT_EQ(warnings.str(), "");
}

TEST_F(FileStoreTest, FlushFailsWhenTheFolderCannotBeMade) {
    spit(dir.path() / "blocker", "a file where the folder should be");
    rt::FileStoreService service(dir.path() / "blocker" / "data", warnings);
    auto& store = service.open("Plovrin");
    store.write("selectCnt", 14);
    EXPECT_FALSE(store.flush());
}

// Stops a flush after the temporary file is complete, before the rename:
// either by failing the step or by leaving as a crash would (the exception
// unwinds past everything the flush would still have done).
enum class Stop { fail, crash };

struct Crash {};

class StoppingStoreService : public rt::FileStoreService {
public:
    StoppingStoreService(const fs::path& dir, std::ostream& warnings, Stop how)
        : rt::FileStoreService(dir, warnings), how_(how) {}
    std::optional<fs::path> temp;
    std::string temp_bytes;

protected:
    bool temp_file_written(const fs::path& t) override {
        temp = t;
        temp_bytes = slurp(t);
        if (how_ == Stop::crash) throw Crash{};
        return false;
    }

private:
    Stop how_;
};

class InterruptedFlushTest : public FileStoreTest, public ::testing::WithParamInterface<Stop> {};

TEST_P(InterruptedFlushTest, OldFileStaysIntactAndIsReadAfterRestart) {
    {
        rt::FileStoreService service(dir.path(), warnings);
        auto& store = service.open("Plovrin");
        store.write("selectCnt", 14);
        store.write("gameScore1", 100);
        ASSERT_TRUE(store.flush());
    }
    const std::string old_bytes = slurp(file());

    {
        StoppingStoreService stopping(dir.path(), warnings, GetParam());
        auto& store = stopping.open("Plovrin");
        store.write("selectCnt", 15);
        store.write("timeCount1", 42);
        if (GetParam() == Stop::crash) {
            EXPECT_THROW(store.flush(), Crash);
        } else {
            EXPECT_FALSE(store.flush());
        }
        // The step ran once the new content was wholly in the temporary file.
        ASSERT_TRUE(stopping.temp);
        EXPECT_EQ(stopping.temp->parent_path(), dir.path());
        EXPECT_EQ(json::parse(stopping.temp_bytes), json({{"selectCnt", 15}, {"gameScore1", 100}, {"timeCount1", 42}}));
        EXPECT_EQ(fs::exists(*stopping.temp), GetParam() == Stop::crash);  // a failed flush cleans up
    }
    EXPECT_EQ(slurp(file()), old_bytes);

    rt::FileStoreService restarted(dir.path(), warnings);
    auto& store = restarted.open("Plovrin");
    EXPECT_EQ(store.read("selectCnt"), json(14));
    EXPECT_EQ(store.read("gameScore1"), json(100));
    EXPECT_FALSE(store.read("timeCount1"));
    // A temporary file left by a crash is no store and does not stop the next flush.
    store.write("selectCnt", 16);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(json::parse(slurp(file())), json({{"selectCnt", 16}, {"gameScore1", 100}}));
    EXPECT_EQ(warnings.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Stops, InterruptedFlushTest, ::testing::Values(Stop::fail, Stop::crash),
                         [](const auto& info) { return info.param == Stop::fail ? "failed" : "crashed"; });

struct BadFile {
    const char* label;
    std::string bytes;
};

class CorruptFileTest : public FileStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(CorruptFileTest, IsKeptAsideWithItsBytesAndTheStoreStartsEmpty) {
    const std::string bytes = GetParam().bytes;
    spit(file(), bytes);

    rt::FileStoreService service(dir.path(), warnings);
    auto& store = service.open("Plovrin");
    EXPECT_FALSE(store.read("selectCnt"));
    EXPECT_FALSE(store.read("a"));

    const auto aside = aside_files(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(slurp(dir.path() / aside[0]), bytes);
    EXPECT_EQ(names_in(dir.path()), aside);  // moved, not copied

    const auto lines = lines_of(warnings.str());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(file().string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find((dir.path() / aside[0]).string()), std::string::npos) << lines[0];

    // The next save writes a fresh file and leaves the kept copy alone.
    store.write("selectCnt", 14);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(json::parse(slurp(file())), json({{"selectCnt", 14}}));
    EXPECT_EQ(slurp(dir.path() / aside[0]), bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, CorruptFileTest,
                         ::testing::Values(BadFile{"truncated", "{\"selectCnt\": 14, \"gameSc"},
                                           BadFile{"empty", ""},
                                           BadFile{"binary", std::string("\0\xff\xfe{}", 5)},
                                           BadFile{"trailing_garbage", "{\"a\": 1} {\"a\": 2}"},
                                           BadFile{"number_out_of_range", "{\"a\": 1e999}"},
                                           BadFile{"top_level_array", "[1, 2, 3]"},
                                           BadFile{"top_level_number", "42"},
                                           BadFile{"top_level_null", "null"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(FileStoreTest, KeptAsideFilesNeverOverwriteEachOther) {
    // Two starts in a row, each finding a corrupt file.
    for (const char* bytes : {"first {", "second {"}) {
        spit(file(), bytes);
        rt::FileStoreService service(dir.path(), warnings);
        service.open("Plovrin");
    }
    const auto aside = aside_files(dir.path());
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> kept{slurp(dir.path() / aside[0]), slurp(dir.path() / aside[1])};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first {", "second {"}));
    EXPECT_EQ(lines_of(warnings.str()).size(), 2u);
}

TEST_F(FileStoreTest, ValuesOfTypesNotHeldAreDroppedAndTheFileIsCopiedAside) {
    const std::string bytes =
        R"({"selectCnt": 14, "gameScore1": null, "gameScore2": [1, 2], "gameScore3": {"x": 1},)"
        R"( "name": "elf", "muted": false, "timeCount1": 12.5})";
    spit(file(), bytes);

    rt::FileStoreService service(dir.path(), warnings);
    auto& store = service.open("Plovrin");
    EXPECT_EQ(store.read("selectCnt"), json(14));
    EXPECT_EQ(store.read("name"), json("elf"));
    EXPECT_EQ(store.read("muted"), json(false));
    EXPECT_EQ(store.read("timeCount1"), json(12.5));
    for (const char* key : {"gameScore1", "gameScore2", "gameScore3"}) EXPECT_FALSE(store.read(key)) << key;

    // The original stays in place until the next flush; the copy keeps every byte.
    EXPECT_EQ(slurp(file()), bytes);
    const auto aside = aside_files(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(slurp(dir.path() / aside[0]), bytes);

    const auto lines = lines_of(warnings.str());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(file().string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find((dir.path() / aside[0]).string()), std::string::npos) << lines[0];
    for (const char* key : {"gameScore1", "gameScore2", "gameScore3"})
        EXPECT_NE(lines[0].find(key), std::string::npos) << lines[0];

    ASSERT_TRUE(store.flush());
    EXPECT_EQ(json::parse(slurp(file())),
              json({{"selectCnt", 14}, {"name", "elf"}, {"muted", false}, {"timeCount1", 12.5}}));
    EXPECT_EQ(slurp(dir.path() / aside[0]), bytes);

    // A restart now reads a clean file: nothing more is set aside or reported.
    std::ostringstream later;
    rt::FileStoreService restarted(dir.path(), later);
    EXPECT_EQ(restarted.open("Plovrin").read("selectCnt"), json(14));
    EXPECT_EQ(later.str(), "");
    EXPECT_EQ(aside_files(dir.path()).size(), 1u);
}

TEST_F(FileStoreTest, WritingAValueTheStoreCannotHoldIsRefused) {
    rt::FileStoreService service(dir.path(), warnings);
    auto& store = service.open("Plovrin");
    store.write("gameScore1", 100);
    const std::vector<json> refused{nullptr,
                                    json::array({1, 2}),
                                    json::object({{"a", 1}}),
                                    std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::infinity(),
                                    "\xff\xfe not UTF-8"};
    for (const auto& value : refused) {
        EXPECT_THROW(store.write("gameScore1", value), std::invalid_argument) << value.type_name();
        EXPECT_EQ(store.read("gameScore1"), json(100));
    }
    EXPECT_THROW(store.write("bad\xff key", 1), std::invalid_argument);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(json::parse(slurp(file())), json({{"gameScore1", 100}}));
}

TEST_F(FileStoreTest, OnlyPlainStoreNamesAreOpened) {
    rt::FileStoreService service(dir.path() / "data", warnings);
    const std::vector<std::string> refused{"",       ".",      "..",    ".hidden",  "../Plovrin",
                                           "a/b",    "/etc/x", "sp ace", "tab\t",    std::string("nul\0x", 5),
                                           "snö",    "semi;",  "~home", "*"};
    for (const auto& name : refused) {
        EXPECT_THROW(service.open(name), std::invalid_argument) << '"' << name << '"';
    }
    for (const std::string name : {"Plovrin", "a.b-c_9", "x.", "9lives"}) {
        auto& store = service.open(name);
        store.write("k", 1);
        EXPECT_TRUE(store.flush()) << name;
        EXPECT_TRUE(fs::exists(dir.path() / "data" / (name + ".json"))) << name;
    }
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"data"});  // nothing landed outside
}

// Sets or clears an environment variable for one test and puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DefaultDataDir, FollowsXdgDataHomeElseHomeAndCreatesTheFolder) {
    struct Case {
        const char* label;
        std::optional<std::string> xdg;  // relative to the temp folder when it starts with '@'
        std::string expected;            // relative to the temp folder
    };
    const std::vector<Case> cases{
        {"xdg set", "@xdg/data", "xdg/data/escape"},
        {"xdg unset", std::nullopt, "home/.local/share/escape"},
        {"xdg empty", "", "home/.local/share/escape"},
        {"xdg relative", "relative/data", "home/.local/share/escape"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        std::optional<std::string> xdg = c.xdg;
        if (xdg && starts_with(*xdg, "@")) xdg = (dir.path() / xdg->substr(1)).string();
        ScopedEnv set_xdg("XDG_DATA_HOME", xdg);
        ScopedEnv set_home("HOME", (dir.path() / "home").string());
        const fs::path got = rt::default_data_dir("escape");
        EXPECT_EQ(got, dir.path() / c.expected) << c.label;
        EXPECT_TRUE(fs::is_directory(got)) << c.label;
        EXPECT_EQ(rt::default_data_dir("escape"), got) << c.label;  // an existing folder is fine
    }
}

TEST(DefaultDataDir, FailsWithoutAnyHome) {
    ScopedEnv no_xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv no_home("HOME", std::nullopt);
    EXPECT_THROW(rt::default_data_dir("escape"), std::runtime_error);
}

}  // namespace
