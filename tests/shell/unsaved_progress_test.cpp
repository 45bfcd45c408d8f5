// A data folder where nothing can be saved: the game plays on and says once,
// on stderr, that progress is not being saved and why. Each folder is made
// for real in a process of its own: a read-only mount, a folder this player
// may not write, a full file system.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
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

bool write_text(const std::string& file, const std::string& text) {
    std::ofstream out(file);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

// A mount namespace of this process's own, so that what it mounts is seen
// by it alone: as root directly, else inside a user namespace.
bool own_mount_namespace() {
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        if (!write_text("/proc/self/setgroups", "deny") ||
            !write_text("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !write_text("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Each makes `dir`, which holds the store's file, a folder where no save can
// be made; false when this machine does not allow it.
bool mount_read_only(const fs::path& dir) {
    return own_mount_namespace() && ::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, dir.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

bool deny_writing(const fs::path& dir) {
    if (::chmod(dir.c_str(), 0555) != 0) return false;
    // Root may write anywhere: the player is someone else.
    constexpr uid_t nobody = 65534;
    return ::getuid() != 0 || (::setgid(nobody) == 0 && ::setuid(nobody) == 0);
}

bool fill_up(const fs::path& dir) {
    std::ifstream in(dir / "Plovrin.json");
    const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!own_mount_namespace() || ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") != 0) return false;
    if (!write_text((dir / "Plovrin.json").string(), stored)) return false;
    // Fill the file system to its last byte.
    const int fd = ::open((dir / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    while (::write(fd, block.data(), 1) > 0) {
    }
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

struct UnsavableFolder {
    const char* name;
    std::function<bool(const fs::path&)> make;
    const char* why;  // how the one warning names the cause
};

TEST(UnsavedProgress, AFolderWhereNothingCanBeSavedPlaysOnAndSaysSoOnce) {
    const UnsavableFolder folders[] = {
        {"read-only", mount_read_only, "(Read-only file system)"},
        {"not writable", deny_writing, "(Permission denied)"},
        {"no space", fill_up, "(No space left on device)"},
    };
    const json stored = {{"selectCnt", 14}, {"gameScore1", 33333}, {"timeCount1", 150}};
    Deadline deadline(300);
    int made = 0;
    for (const UnsavableFolder& folder : folders) {
        SCOPED_TRACE(folder.name);
        TempDir dir;
        dir.write_store(stored);
        ForkedCopy copy([&](ForkedCopy::Turns& turns) {
            if (!folder.make(dir.path())) {
                turns.report(json{{"made", false}}.dump());
                return;
            }
            std::ostringstream warnings;
            ShellGame game(std::make_shared<rt::FileStoreService>(dir.path(), warnings));
            game.to_title();
            // Level 2 won twice: four saves, each failing.
            for (int win = 0; win < 2; ++win) {
                game.choose_level(2);
                game.wait(5000);
                game.level().win();
            }
            shell::Mainclass& m = game.shell();
            turns.report(json{{"made", true},
                              {"screen", game.screen()},
                              {"selectCnt", m.selectCnt},
                              {"gameScore1", m.gameScore(1)},
                              {"warnings", warnings.str()}}
                             .dump());
        });
        const ForkedCopy::End end = copy.finish();
        fs::permissions(dir.path(), fs::perms::owner_all);  // so that it can be removed
        ASSERT_TRUE(end.ok) << end.status;
        const json report = json::parse(end.report);
        if (!report.at("made")) {
            std::cout << "this machine cannot make a " << folder.name << " folder; not tried\n";
            continue;
        }
        ++made;
        // The game went on from what the folder holds.
        EXPECT_EQ(report.at("screen"), "escapepage");
        EXPECT_EQ(report.at("selectCnt"), 14);
        EXPECT_EQ(report.at("gameScore1"), 33333);
        const std::string said = report.at("warnings");
        const std::string line = "store Plovrin: progress is not being saved: ";
        EXPECT_EQ(said.find(line), 0u) << said;
        EXPECT_NE(said.find(folder.why), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(said.find("saving without it"), std::string::npos) << said;
        // What the player had is there as it was.
        std::ifstream in(dir.path() / "Plovrin.json");
        EXPECT_EQ(json::parse(in), stored);
    }
    if (made == 0) GTEST_SKIP() << "no folder where nothing can be saved could be made here";
}

}  // namespace
