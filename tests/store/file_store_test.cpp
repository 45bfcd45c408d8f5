#include <gtest/gtest.h>

#include <stdlib.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/file_store.h"
#include "runtime/store_text.h"
#include "tests/common/deadline.h"
#include "tests/common/param_name.h"
#include "tests/common/temp_dir.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using rt::excerpt;
using test_support::Deadline;
using test_support::TempDir;

// Binary mode keeps every byte as it is, which the exact comparisons below need. A file that
// cannot be opened gives an empty string, not an error.
std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces whatever the file held. The stream closes on return, so the bytes are in the file
// before a store opens it.
void spit(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// File names in the folder, sorted.
std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    // A directory iterator promises no order. Sorting goes by byte value: names with a leading dot
    // come first, and "Plovrin.json" comes before "other.json" because capitals precede small
    // letters.
    std::sort(names.begin(), names.end());
    return names;
}

// A last line without a line break still counts, and empty text gives no lines, so the size can be
// read as the number of warnings.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Searching backwards from position 0 can match at the very start alone, so the rest of a long
// string is not scanned.
bool starts_with(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The lock file a flush of Plovrin makes next to the store, which stays.
const std::string lock_file = ".Plovrin.json.lock";

// The names with Plovrin's lock file among them, sorted as names_in gives them.
std::vector<std::string> with_lock_file(std::vector<std::string> names) {
    names.push_back(lock_file);
    std::sort(names.begin(), names.end());
    return names;
}

// The files kept aside for Plovrin.json.
std::vector<std::string> aside_files(const fs::path& dir) {
    // The store picks the ending after "bad-" itself, so tests find these files by their beginning
    // and read the full name from the folder.
    std::vector<std::string> out;
    for (const auto& n : names_in(dir))
        if (starts_with(n, "Plovrin.json.bad-")) out.push_back(n);
    return out;
}

// A new object is made for each test, so each one has an empty folder and no warnings at its
// start. Services are made inside the test bodies and end before these members do.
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
    EXPECT_EQ(names_in(dir.path()), with_lock_file({".other.json.lock", "Plovrin.json", "other.json"}));
    EXPECT_EQ(warnings.str(), "");
}

TEST_F(FileStoreTest, OpeningTheSameNameGivesTheSameStore) {
    rt::FileStoreService service(dir.path(), warnings);
    auto& first = service.open("Plovrin");
    // Left unflushed on purpose: the second open can see 15 only if it returns the store already
    // in memory instead of reading the folder again.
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
        // The pending value is visible at once to the program that wrote it, while the file still
        // holds 14. The restart below finds that 14 and no gameScore1.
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
    EXPECT_EQ(names_in(data), with_lock_file({"Plovrin.json"}));  // no temporary file left
    EXPECT_EQ(warnings.str(), "");
}

TEST_F(FileStoreTest, FlushFailsWhenTheFolderCannotBeMade) {
    // No folder can be made beneath a regular file, whoever runs the test. Taking away write
    // permission would not stop a test run as root. Opening must still work here, and the flush
    // reports the trouble by returning false.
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

void PrintTo(Stop stop, std::ostream* os) { *os << (stop == Stop::fail ? "failed" : "crashed"); }

// A type of its own, not derived from std::exception, so a handler for standard exceptions on the
// way out cannot catch it.
struct Crash {};

// Records the temporary file at the moment it is complete and then ends the flush in the chosen
// way. The test reads the records after the flush, when the file itself may be gone.
class StoppingStoreService : public rt::FileStoreService {
public:
    StoppingStoreService(const fs::path& dir, std::ostream& warnings, Stop how)
        : rt::FileStoreService(dir, warnings), how_(how) {}
    // Stays empty when the step is not reached, so the test can tell a flush that stopped here
    // from one that failed earlier.
    std::optional<fs::path> temp;
    std::string temp_bytes;

protected:
    // Returning false makes the flush give up, clean up and return false itself. The throw passes
    // out through the flush, so the temporary file stays behind as after a crash. The bytes are
    // copied first, since the failing flush deletes the file.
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
    // A temporary file left by a crash is no store, and opening the store removes it.
    EXPECT_EQ(names_in(dir.path()), with_lock_file({"Plovrin.json"}));
    store.write("selectCnt", 16);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(json::parse(slurp(file())), json({{"selectCnt", 16}, {"gameScore1", 100}}));
    // The failed save said it saved nothing; a crash says nothing.
    const auto lines = lines_of(warnings.str());
    if (GetParam() == Stop::fail) {
        ASSERT_EQ(lines.size(), 1u) << warnings.str();
        EXPECT_NE(lines[0].find("progress is not being saved: the save was stopped"), std::string::npos) << lines[0];
    } else {
        EXPECT_EQ(warnings.str(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Stops, InterruptedFlushTest, ::testing::Values(Stop::fail, Stop::crash),
                         test_support::printed_name);

// A folder whose saves the test makes fail before their rename (a full
// disk), or land without the folder sync after the rename.
class FaultyFolderService : public rt::FileStoreService {
public:
    using rt::FileStoreService::FileStoreService;
    bool full = false;
    bool sync_fails = false;

protected:
    bool temp_file_written(const fs::path&) override { return !full; }
    int sync_folder(const fs::path& dir) override { return sync_fails ? EIO : rt::FileStoreService::sync_folder(dir); }
};

// A failed update leaves nothing of its change behind: the next update's
// rule reads what the file holds, here what another copy saved meanwhile.
// A plain write whose flush failed is still written by the next flush.
TEST_F(FileStoreTest, AFailedUpdateLeavesNothingPendingAndTheNextOneReadsTheFile) {
    FaultyFolderService faulty(dir.path(), warnings);
    rt::FileStoreService other(dir.path(), warnings);
    auto& mine = faulty.open("Plovrin");
    faulty.full = true;
    EXPECT_FALSE(mine.update([](rt::KeyValueStore& s) { s.write("selectCnt", 15); }));
    EXPECT_FALSE(mine.read("selectCnt"));  // the file holds none
    mine.write("gameScore1", 100);
    EXPECT_FALSE(mine.flush());

    other.open("Plovrin").write("selectCnt", 16);
    ASSERT_TRUE(other.open("Plovrin").flush());

    faulty.full = false;
    std::optional<json> seen;
    EXPECT_TRUE(mine.update([&](rt::KeyValueStore& s) { seen = s.read("selectCnt"); }));
    EXPECT_EQ(seen, json(16));
    EXPECT_EQ(json::parse(slurp(file())), json({{"selectCnt", 16}, {"gameScore1", 100}}));
    const auto lines = lines_of(warnings.str());
    ASSERT_EQ(lines.size(), 1u) << warnings.str();  // two failed saves in a row, one line
    EXPECT_NE(lines[0].find("progress is not being saved"), std::string::npos) << lines[0];
}

TEST_F(FileStoreTest, ASaveWhoseFolderCannotBeSyncedIsASave) {
    FaultyFolderService faulty(dir.path(), warnings);
    faulty.sync_fails = true;
    auto& store = faulty.open("Plovrin");
    for (int n = 1; n <= 2; ++n) {
        store.write("gameScore1", n);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(json::parse(slurp(file())), json({{"gameScore1", n}}));
    }
    // Another copy's save in between is taken in, not overwritten.
    rt::FileStoreService other(dir.path(), warnings);
    other.open("Plovrin").write("selectCnt", 16);
    ASSERT_TRUE(other.open("Plovrin").flush());
    EXPECT_TRUE(store.update([](rt::KeyValueStore& s) { s.write("timeCount1", 7); }));
    EXPECT_EQ(json::parse(slurp(file())), json({{"selectCnt", 16}, {"gameScore1", 2}, {"timeCount1", 7}}));
    const auto lines = lines_of(warnings.str());
    ASSERT_EQ(lines.size(), 1u) << warnings.str();
    EXPECT_NE(lines[0].find("may not survive a power cut"), std::string::npos) << lines[0];
}

// What a directory entry is, down to its bytes, without opening anything
// but regular files and folders.
std::string fingerprint(const fs::path& entry) {
    // symlink_status looks at the entry itself and does not follow a link. A FIFO is told by its
    // type alone, because opening one to read would block until somebody writes to it.
    switch (fs::symlink_status(entry).type()) {
        case fs::file_type::not_found: return "nothing";
        case fs::file_type::symlink: return "symlink to " + fs::read_symlink(entry).string();
        case fs::file_type::fifo: return "FIFO";
        case fs::file_type::regular: return "file holding " + slurp(entry);
        case fs::file_type::directory: {
            std::string text = "folder holding";
            // Goes down into subfolders. The names come sorted, so equal folders give equal text
            // whatever order the disk lists them in.
            for (const auto& name : names_in(entry)) text += " " + name + ": " + fingerprint(entry / name);
            return text;
        }
        default: return "something else";
    }
}

using Maker = std::function<void(const fs::path& file)>;

// The table of cases is built before any test has its folder, so each of these helpers returns a
// function that receives the path later. The text is captured by value, as the argument is gone by
// then.
Maker bytes(std::string text) {
    return [text](const fs::path& file) { spit(file, text); };
}

Maker fifo() {
    // A failing ASSERT leaves just this function. It marks the test as failed, but the code that
    // called the maker goes on.
    return [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); };
}

Maker folder() {
    // The file inside makes an empty folder left in its place, or a move that loses content, show
    // up in the fingerprint.
    return [](const fs::path& file) {
        fs::create_directory(file);
        spit(file / "inside", "{\"selectCnt\": 14}");
    };
}

Maker link_to(const std::string& target) {
    // The target need not exist: "gone" yields a dangling link. A relative target is resolved from
    // the link's own folder, not from the working directory.
    return [target](const fs::path& file) { fs::create_symlink(target, file); };
}

// A good store file elsewhere in the folder, and the store file a link to it.
Maker link_to_good_file() {
    return [](const fs::path& file) {
        spit(file.parent_path() / "elsewhere", "{\"selectCnt\": 14}");
        fs::create_symlink("elsewhere", file);
    };
}

// 1048576 bytes, or 1 MiB. The limit is inclusive: a file of exactly this size loads, and one byte
// more is set aside.
constexpr std::size_t bound = 1 << 20;

// {"selectCnt": 14} padded with spaces to `size` bytes.
std::string padded_to(std::size_t size) {
    // This text is 17 bytes long and size must not be smaller, since the unsigned subtraction
    // would wrap round to a huge count. Trailing spaces are valid JSON, so the length is the one
    // thing that can be refused.
    std::string text = "{\"selectCnt\": 14}";
    return text + std::string(size - text.size(), ' ');
}

// A number out of range in `depth` nested lists under gameScore1.
std::string out_of_range_in_lists(int depth) {
    // Depth 2 gives {"gameScore1": [[1e400]], "selectCnt": 14}. The largest double is about
    // 1.8e308, so 1e400 does not fit. The object counts as a level too: 31 lists make 32 levels
    // and pass, 32 lists make 33 and are refused. selectCnt comes last to show that reading goes
    // on after the bad number.
    return "{\"gameScore1\": " + std::string(depth, '[') + "1e400" + std::string(depth, ']') + ", \"selectCnt\": 14}";
}

// selectCnt and `n` keys holding null.
std::string nulls_under_keys(int n) {
    // With n = 2 this gives selectCnt, k0 and k1. The table uses 10000, of which the warning names
    // five and sums up the other 9995.
    std::string text = "{\"selectCnt\": 14";
    for (int i = 0; i < n; ++i) text += ", \"k" + std::to_string(i) + "\": null";
    return text + "}";
}

enum class Outcome {
    loads,    // read as it is: nothing kept aside, nothing reported
    partial,  // the keys the store can hold load; a copy is kept aside and the file stays
    bad,      // the store starts empty; the entry itself is moved aside
};

// One row of the table: how to make the entry, and what opening it must do. The default for
// missing suits a store that starts empty; a row that loads one of those two keys has to give its
// own list.
struct StoreFile {
    const char* label;
    Maker make;
    Outcome outcome;
    json loaded = json::object();  // keys read back with these values
    std::vector<std::string> missing = {"selectCnt", "gameScore1"};  // keys not read back
    std::string says = "";  // a part of the warning, when there is one

    // Changes a copy and returns it, so a row can set its last member without spelling out the
    // defaults before it.
    StoreFile saying(std::string part) const {
        StoreFile c = *this;
        c.says = std::move(part);
        return c;
    }
};

// gtest finds this by its name and prints the label on a failure. Without it, it would print the
// bytes of the object.
void PrintTo(const StoreFile& c, std::ostream* os) { *os << c.label; }

class StoreFileTest : public FileStoreTest, public ::testing::WithParamInterface<StoreFile> {};

// Longer warnings, leaving out the paths they name, would no longer be short.
constexpr std::size_t max_line = 300;

TEST_P(StoreFileTest, LoadsWhatItCanKeepsTheRestAsideAndSaysSoInOneShortLine) {
    const StoreFile& c = GetParam();
    c.make(file());
    const std::string before = fingerprint(file());

    rt::FileStoreService service(dir.path(), warnings);
    rt::KeyValueStore* store = nullptr;
    {
        Deadline deadline(120);
        store = &service.open("Plovrin");
    }

    for (const auto& [key, value] : c.loaded.items()) EXPECT_EQ(store->read(key), value) << key;
    for (const auto& key : c.missing) EXPECT_FALSE(store->read(key)) << key;

    const auto aside = aside_files(dir.path());
    const auto lines = lines_of(warnings.str());
    if (c.outcome == Outcome::loads) {
        EXPECT_EQ(aside.size(), 0u);
        EXPECT_EQ(warnings.str(), "");
        EXPECT_TRUE(fingerprint(file()) == before);
        return;
    }
    ASSERT_EQ(aside.size(), 1u);
    const fs::path kept = dir.path() / aside[0];
    EXPECT_TRUE(fingerprint(kept) == before) << "kept aside: " << excerpt(fingerprint(kept));
    if (c.outcome == Outcome::partial) {
        EXPECT_TRUE(fingerprint(file()) == before);  // in place until the next flush
    } else {
        EXPECT_EQ(names_in(dir.path()), with_lock_file(aside));  // moved, not copied
    }

    ASSERT_EQ(lines.size(), 1u) << warnings.str().size() << " bytes of warnings";
    const std::string& line = lines[0];
    EXPECT_LE(line.size(), max_line + file().string().size() + kept.string().size()) << excerpt(line, 1000);
    EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](unsigned char ch) { return ch >= 0x20 && ch < 0x7f; }))
        << excerpt(line, 1000);
    EXPECT_NE(line.find(file().string()), std::string::npos) << excerpt(line, 1000);
    EXPECT_NE(line.find(kept.string()), std::string::npos) << excerpt(line, 1000);
    EXPECT_NE(line.find(c.says), std::string::npos) << excerpt(line, 1000);

    // The next save writes a fresh file and leaves the kept one alone.
    store->write("timeCount1", 42);
    ASSERT_TRUE(store->flush());
    json saved = c.loaded;
    saved["timeCount1"] = 42;
    EXPECT_EQ(json::parse(slurp(file())), saved);
    EXPECT_TRUE(fingerprint(kept) == before);
    // The save reads the file again, which is the one already kept aside.
    EXPECT_EQ(aside_files(dir.path()), aside);
    EXPECT_EQ(lines_of(warnings.str()), lines);
}

// The largest double has 309 digits, so this number fits neither a 64-bit integer nor a double.
const std::string digits_400(400, '9');

INSTANTIATE_TEST_SUITE_P(
    Files, StoreFileTest,
    ::testing::Values(
        // Not a file to read at all: the entry itself is renamed.
        StoreFile{"fifo", fifo(), Outcome::bad}.saying("is a FIFO"),
        StoreFile{"folder", folder(), Outcome::bad}.saying("is a folder"),
        StoreFile{"link_to_dev_zero", link_to("/dev/zero"), Outcome::bad}.saying("is a character device"),
        StoreFile{"link_to_nothing", link_to("gone"), Outcome::bad},
        StoreFile{"over_the_bound", bytes(padded_to(bound + 1)), Outcome::bad}.saying("larger than 1 MiB"),
        StoreFile{"at_the_bound", bytes(padded_to(bound)), Outcome::loads, {{"selectCnt", 14}}, {"gameScore1"}},
        StoreFile{"link_to_good_file", link_to_good_file(), Outcome::loads, {{"selectCnt", 14}}, {"gameScore1"}},
        // Not one JSON object and whitespace.
        StoreFile{"truncated", bytes("{\"selectCnt\": 14, \"gameSc"), Outcome::bad},
        StoreFile{"empty", bytes(""), Outcome::bad},
        StoreFile{"binary", bytes(std::string("\0\xff\xfe{}", 5)), Outcome::bad},
        StoreFile{"trailing_garbage", bytes("{\"selectCnt\": 14} {\"gameScore1\": 2}"), Outcome::bad},
        StoreFile{"nul_then_text", bytes(std::string("{\"selectCnt\": 14}\0{\"gameScore1\": 5}", 35)), Outcome::bad}
            .saying("a NUL byte at byte 17"),
        StoreFile{"trailing_nul", bytes(std::string("{\"selectCnt\": 14}\n\0", 19)), Outcome::bad},
        StoreFile{"top_level_array", bytes("[1, 2, 3]"), Outcome::bad},
        StoreFile{"top_level_number", bytes("42"), Outcome::bad},
        StoreFile{"top_level_null", bytes("null"), Outcome::bad},
        StoreFile{"whitespace_around", bytes(" \n\t{\"selectCnt\": 14}\r\n "), Outcome::loads, {{"selectCnt", 14}},
                  {"gameScore1"}},
        // Bad tokens of any length or bytes are quoted short and printable.
        StoreFile{"long_bad_number", bytes("{\"selectCnt\": 14, \"a\": " + std::string(900000, '1') + "e}"),
                  Outcome::bad}
            .saying(std::string(40, '1') + "... ("),
        StoreFile{"long_unterminated_text", bytes("{\"selectCnt\": 14, \"a\": \"" + std::string(900000, 'x')),
                  Outcome::bad}
            .saying("'\"" + std::string(39, 'x') + "... ("),
        StoreFile{"control_character_in_token", bytes("{\"a\": tr\x01\x1b[31m\n}"), Outcome::bad},
        StoreFile{"bytes_beyond_ascii_in_token", bytes("{\"a\": \xfe\xff}"), Outcome::bad}.saying("'\"a\": \\xFE'"),
        StoreFile{"many_dropped_keys", bytes(nulls_under_keys(10000)), Outcome::partial, {{"selectCnt", 14}},
                  {"k0", "k9999"}}
            .saying("(null) and 9995 more;"),
        StoreFile{"dropped_key_of_a_long_unprintable_name",
                  bytes("{\"selectCnt\": 14, \"" + std::string(100000, 'k') + "\\n\\u0007\": null}"),
                  Outcome::partial, {{"selectCnt", 14}}, {"gameScore1"}}
            .saying("\"" + std::string(40, 'k') + "... (100002 bytes)\" (null)"),
        StoreFile{"dropped_key_with_a_line_break", bytes("{\"selectCnt\": 14, \"a\\nb\\u001b[31m\": [1]}"),
                  Outcome::partial, {{"selectCnt", 14}}, {"a\nb\x1b[31m"}}
            .saying(R"("a\x0Ab\x1B[31m" (array))"),
        // A number out of range is a missing key; the others load.
        StoreFile{"out_of_range", bytes(R"({"selectCnt": 14, "gameScore1": 1e400, "gameScore2": 7})"),
                  Outcome::partial, {{"selectCnt", 14}, {"gameScore2", 7}}, {"gameScore1"}}
            .saying(R"("gameScore1" (number out of range))"),
        StoreFile{"integer_of_400_digits", bytes("{\"gameScore1\": " + digits_400 + ", \"selectCnt\": 14}"),
                  Outcome::partial, {{"selectCnt", 14}}, {"gameScore1"}},
        StoreFile{"negative_out_of_range_last", bytes(R"({"selectCnt": 14, "gameScore1": -1e999})"),
                  Outcome::partial, {{"selectCnt", 14}}, {"gameScore1"}},
        StoreFile{"several_out_of_range",
                  bytes(R"({"gameScore1":1e400,"gameScore2":2e308,"selectCnt":14,"timeCount2":9e999,"timeCount3":3})"),
                  Outcome::partial, {{"selectCnt", 14}, {"timeCount3", 3}}, {"gameScore1", "gameScore2", "timeCount2"}}
            .saying(R"("timeCount2" (number out of range))"),
        StoreFile{"out_of_range_inside_lists",
                  bytes(R"({"gameScore1": [1, 1e400, {"x": [2e400, 1e999]}, 1e400], "selectCnt": 14})"),
                  Outcome::partial, {{"selectCnt", 14}}, {"gameScore1"}}
            .saying(R"("gameScore1" (array))"),
        // Skipping re-opens the levels under a key "" of its own, which a
        // key "" of the file's must not be mixed up with.
        StoreFile{"empty_key_and_out_of_range",
                  bytes(R"({"": 5, "gameScore1": [1e400, {"x": 1e400}], "gameScore2": 1e400, "selectCnt": 14})"),
                  Outcome::partial, {{"", 5}, {"selectCnt", 14}}, {"gameScore1", "gameScore2"}}
            .saying(R"("gameScore2" (number out of range))"),
        StoreFile{"out_of_range_31_lists_deep", bytes(out_of_range_in_lists(31)), Outcome::partial,
                  {{"selectCnt", 14}}, {"gameScore1"}},
        StoreFile{"out_of_range_32_lists_deep", bytes(out_of_range_in_lists(32)), Outcome::bad}
            .saying("more than 32 levels deep"),
        StoreFile{"out_of_range_then_a_good_value", bytes(R"({"selectCnt": 1e400, "selectCnt": 14})"), Outcome::loads,
                  {{"selectCnt", 14}}, {"gameScore1"}},
        StoreFile{"tiny_number", bytes(R"({"selectCnt": 14, "gameScore1": 1e-400})"), Outcome::loads,
                  {{"selectCnt", 14}, {"gameScore1", 0.0}}, {}},
        // Skipping a number out of range hides no fault after it.
        StoreFile{"out_of_range_then_syntax_error", bytes(R"({"gameScore1": 1e400, "selectCnt": })"), Outcome::bad},
        StoreFile{"out_of_range_then_trailing_text", bytes(R"({"gameScore1": 1e400} {"selectCnt": 14})"), Outcome::bad},
        StoreFile{"out_of_range_then_unclosed", bytes(R"({"gameScore1": 1e400, "selectCnt": 14)"), Outcome::bad},
        StoreFile{"out_of_range_at_top_level", bytes("1e400"), Outcome::bad},
        StoreFile{"out_of_range_in_top_level_array", bytes("[1, 1e400, 2]"), Outcome::bad}),
    test_support::printed_name);

// Kills the process from inside a flush, once its temporary file is
// complete and before the rename.
class KilledStoreService : public rt::FileStoreService {
public:
    using rt::FileStoreService::FileStoreService;

protected:
    // SIGKILL cannot be caught, so no destructor and no handler runs and the temporary file stays
    // on disk. This goes further than the thrown Crash, which still unwinds the stack.
    bool temp_file_written(const fs::path&) override {
        ::kill(::getpid(), SIGKILL);
        // Reached just when the signal could not be sent. The child then ends normally, and the
        // check of its exit status fails the test.
        return true;
    }
};

TEST_F(FileStoreTest, TheNextOpenRemovesTheTemporaryFileOfAFlushKilledBeforeItsRename) {
    spit(file(), "{\"selectCnt\": 14}");
    Deadline deadline(120);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KilledStoreService service(dir.path(), warnings);
        auto& store = service.open("Plovrin");
        store.write("selectCnt", 15);
        store.flush();
        ::_exit(0);  // not reached when the kill works
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    const auto left = names_in(dir.path());
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0], lock_file);
    EXPECT_TRUE(starts_with(left[1], ".Plovrin.json.tmp-")) << left[1];

    rt::FileStoreService service(dir.path(), warnings);
    EXPECT_EQ(service.open("Plovrin").read("selectCnt"), json(14));
    EXPECT_EQ(names_in(dir.path()), with_lock_file({"Plovrin.json"}));
    EXPECT_EQ(warnings.str(), "");
}

TEST_F(FileStoreTest, OpeningRemovesOnlyItsOwnStaleTemporaryFilesInItsFolder) {
    const std::vector<std::string> stale{".Plovrin.json.tmp-Ab3xYz", ".Plovrin.json.tmp-000000"};
    const std::vector<std::string> others{
        ".Plovrin.json.tmp-Ab3xY",  ".Plovrin.json.tmp-Ab3xYz7", ".Plovrin.json.tmp-Ab3x.z",
        ".Plovrin.json.tmp-Ab3xY\xff", ".other.json.tmp-Ab3xYz",   ".Plovrin.x.json.tmp-Ab3xYz",
        "Plovrin.json.tmp-Ab3xYz",  ".Plovrin.json.bad-Ab3xYz", "Plovrin.json"};
    for (const auto& name : stale) spit(dir / name, "{\"selectCnt\": 16}");
    for (const auto& name : others) spit(dir / name, "{\"selectCnt\": 14}");
    // A folder, a link or a FIFO of the pattern is no temporary file; one in
    // a folder below belongs to no store of this folder.
    ASSERT_EQ(::mkfifo((dir / ".Plovrin.json.tmp-Fif123").c_str(), 0600), 0);
    fs::create_directory(dir / ".Plovrin.json.tmp-Dir123");
    spit(dir / ".Plovrin.json.tmp-Dir123" / ".Plovrin.json.tmp-Sub123", "{}");
    fs::create_symlink("Plovrin.json", dir / ".Plovrin.json.tmp-Lnk123");
    const std::string linked = fingerprint(dir / ".Plovrin.json.tmp-Lnk123");

    rt::FileStoreService service(dir.path(), warnings);
    EXPECT_EQ(service.open("Plovrin").read("selectCnt"), json(14));

    std::vector<std::string> expected = others;
    expected.insert(expected.end(),
                    {".Plovrin.json.tmp-Dir123", ".Plovrin.json.tmp-Fif123", ".Plovrin.json.tmp-Lnk123"});
    EXPECT_EQ(names_in(dir.path()), with_lock_file(expected));
    EXPECT_EQ(names_in(dir / ".Plovrin.json.tmp-Dir123"), std::vector<std::string>{".Plovrin.json.tmp-Sub123"});
    EXPECT_EQ(fingerprint(dir / ".Plovrin.json.tmp-Lnk123"), linked);
    EXPECT_EQ(slurp(file()), "{\"selectCnt\": 14}");
    EXPECT_EQ(warnings.str(), "");
}

// Opens the store from a second service, as a second instance of the
// program would, at both ends of the time a flush's temporary file exists
// before its rename: as soon as it is made, still empty, and once complete.
class OpenedDuringAFlushService : public rt::FileStoreService {
public:
    using rt::FileStoreService::FileStoreService;
    // Whether the temporary file was still there after each of the opens.
    bool temp_survived = true;
    int checks = 0;

protected:
    void temp_file_created(const fs::path& temp) override { open_elsewhere(temp); }
    bool temp_file_written(const fs::path& temp) override {
        open_elsewhere(temp);
        return true;
    }

private:
    void open_elsewhere(const fs::path& temp) {
        std::ostringstream other_warnings;
        rt::FileStoreService other(dir(), other_warnings);
        other.open("Plovrin");
        temp_survived = temp_survived && fs::exists(temp);
        ++checks;
    }
};

TEST_F(FileStoreTest, AFlushInProgressKeepsItsTemporaryFileWhenTheStoreIsOpenedElsewhere) {
    OpenedDuringAFlushService service(dir.path(), warnings);
    auto& store = service.open("Plovrin");
    store.write("selectCnt", 15);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(service.checks, 2);
    EXPECT_TRUE(service.temp_survived);
    EXPECT_EQ(json::parse(slurp(file())), json({{"selectCnt", 15}}));
    EXPECT_EQ(names_in(dir.path()), with_lock_file({"Plovrin.json"}));
}

// Where no lock can be had, saving goes on without one, and says so once.
TEST_F(FileStoreTest, ALockFileThatCannotBeUsedLeavesSavesWorkingWithOneWarning) {
    fs::create_directory(dir / lock_file);
    rt::FileStoreService service(dir.path(), warnings);
    auto& store = service.open("Plovrin");
    for (int n = 1; n <= 2; ++n) {
        store.write("gameScore1", n);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(json::parse(slurp(file())), json({{"gameScore1", n}}));
    }
    const auto lines = lines_of(warnings.str());
    ASSERT_EQ(lines.size(), 1u) << warnings.str();
    EXPECT_NE(lines[0].find("cannot lock " + (dir / lock_file).string()), std::string::npos) << lines[0];
    EXPECT_TRUE(fs::is_directory(dir / lock_file));
}

TEST_F(FileStoreTest, KeptAsideFilesNeverOverwriteEachOther) {
    // Two starts in a row, each finding a corrupt file.
    for (const char* bytes : {"first {", "second {"}) {
        // The second round can write the name afresh because the first opening moved the corrupt
        // file away.
        spit(file(), bytes);
        // A new service each time, as one service would hand out the store it already has without
        // looking at the new file.
        rt::FileStoreService service(dir.path(), warnings);
        service.open("Plovrin");
    }
    const auto aside = aside_files(dir.path());
    ASSERT_EQ(aside.size(), 2u);
    // The order of the two names says nothing about which came first, so the contents are sorted
    // before they are compared.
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
    // A stored false must come back as a value: it is not the same as an absent key.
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

    // Nothing was written since the opening, yet the flush must still replace the file, or the
    // dropped values would be found and reported again at each start.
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
    // JSON has no null-free form for NaN or infinity, and text that is not UTF-8 cannot be written
    // out at all. Refusing these at the write reports the trouble to the caller instead of to a
    // later flush.
    const std::vector<json> refused{nullptr,
                                    json::array({1, 2}),
                                    json::object({{"a", 1}}),
                                    std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::infinity(),
                                    "\xff\xfe not UTF-8"};
    for (const auto& value : refused) {
        EXPECT_THROW(store.write("gameScore1", value), std::invalid_argument) << value.type_name();
        // A refused write must leave the earlier value alone, neither erased nor half replaced.
        EXPECT_EQ(store.read("gameScore1"), json(100));
    }
    // Keys end up in the same JSON text, so they have to be valid UTF-8 too.
    EXPECT_THROW(store.write("bad\xff key", 1), std::invalid_argument);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(json::parse(slurp(file())), json({{"gameScore1", 100}}));
}

TEST_F(FileStoreTest, OnlyPlainStoreNamesAreOpened) {
    rt::FileStoreService service(dir.path() / "data", warnings);
    // The name becomes a file name, so separators, a leading dot, blanks, an inner NUL and letters
    // beyond ASCII are all refused. The NUL case needs an explicit length, or the string would end
    // at "nul".
    const std::vector<std::string> refused{"",       ".",      "..",    ".hidden",  "../Plovrin",
                                           "a/b",    "/etc/x", "sp ace", "tab\t",    std::string("nul\0x", 5),
                                           "snö",    "semi;",  "~home", "*"};
    for (const auto& name : refused) {
        EXPECT_THROW(service.open(name), std::invalid_argument) << '"' << name << '"';
    }
    // Dots, hyphens and underscores are accepted inside a name, a dot may end it and a digit may
    // begin it.
    for (const std::string name : {"Plovrin", "a.b-c_9", "x.", "9lives"}) {
        auto& store = service.open(name);
        store.write("k", 1);
        EXPECT_TRUE(store.flush()) << name;
        EXPECT_TRUE(fs::exists(dir.path() / "data" / (name + ".json"))) << name;
    }
    // The service works in "data", one level down, so a name that climbed out with ".." would
    // leave a trace here.
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"data"});  // nothing landed outside
}

// Sets or clears an environment variable for one test and puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
        // Copied into a string at once, because the pointer from getenv may no longer be valid
        // after the variable is changed.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // A variable that was not set is removed again instead of being set to an empty string,
        // since code can tell the two apart.
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // A copy would put the old value back when it is destroyed, while the test still relies on the
    // new one.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Keeps the pointer and not a copy, so the name has to outlive the object; the tests pass
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DefaultDataDir, FollowsXdgDataHomeElseHomeAndCreatesTheFolder) {
    struct Case {
        const char* label;
        std::optional<std::string> xdg;  // relative to the temp folder when it starts with '@'
        std::string expected;            // relative to the temp folder
    };
    // XDG_DATA_HOME counts when it holds an absolute path. Unset, empty or relative, it is passed
    // over in favour of .local/share under HOME.
    const std::vector<Case> cases{
        {"xdg set", "@xdg/data", "xdg/data/escape"},
        {"xdg unset", std::nullopt, "home/.local/share/escape"},
        {"xdg empty", "", "home/.local/share/escape"},
        {"xdg relative", "relative/data", "home/.local/share/escape"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        std::optional<std::string> xdg = c.xdg;
        // "@xdg/data" becomes the temporary folder followed by xdg/data. The absolute path is
        // known just here, and the relative row must stay as it is.
        if (xdg && starts_with(*xdg, "@")) xdg = (dir.path() / xdg->substr(1)).string();
        ScopedEnv set_xdg("XDG_DATA_HOME", xdg);
        // HOME points into the temporary folder in every row, so a fallback creates its folders
        // there and not in the home of whoever runs the test.
        ScopedEnv set_home("HOME", (dir.path() / "home").string());
        const fs::path got = rt::default_data_dir("escape");
        EXPECT_EQ(got, dir.path() / c.expected) << c.label;
        EXPECT_TRUE(fs::is_directory(got)) << c.label;
        EXPECT_EQ(rt::default_data_dir("escape"), got) << c.label;  // an existing folder is fine
    }
}

// With neither variable there is no folder to derive, and the call must throw instead of falling
// back to some other place such as the working directory.
TEST(DefaultDataDir, FailsWithoutAnyHome) {
    ScopedEnv no_xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv no_home("HOME", std::nullopt);
    EXPECT_THROW(rt::default_data_dir("escape"), std::runtime_error);
}

}  // namespace
