#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "runtime/curl_network.h"
#include "tests/packages/clog_capture.h"
#include "tests/packages/http_test_server.h"
#include "tests/packages/network_wait.h"
#include "tests/shell/shell_fixture.h"

namespace {

using packages_test::ClogCapture;
using packages_test::HttpTestServer;
using packages_test::wait_until;

// The network moves on once per display frame (30 a second).
constexpr double frame_ms = 34;

// -1 when the table is too full to look.
int open_descriptors() {
    std::error_code error;
    std::filesystem::directory_iterator it("/proc/self/fd", error);
    if (error) return -1;
    int n = 0;
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) ++n;
    return n;
}

// Bounds this process's descriptor table as a default desktop session does
// (1024), so that leaked sockets show as failures and not only as a number;
// the old bound comes back at the end.
class DescriptorBound {
public:
    explicit DescriptorBound(rlim_t bound) {
        ::getrlimit(RLIMIT_NOFILE, &old_);
        rlimit lower = old_;
        if (lower.rlim_cur > bound) lower.rlim_cur = bound;
        ::setrlimit(RLIMIT_NOFILE, &lower);
    }
    ~DescriptorBound() { ::setrlimit(RLIMIT_NOFILE, &old_); }

private:
    rlimit old_{};
};

// The game with the real network and a progress store on disk; level 5's
// address leads to a server that accepts the request and never answers.
struct StalledServerGame {
    HttpTestServer server;
    shell_test::TempDir data;
    shell_test::ShellGame g{data.path()};
    std::shared_ptr<rt::CurlNetwork> network = std::make_shared<rt::CurlNetwork>();
    const std::string path = "/game/marrowvale/level5.escpkg";

    StalledServerGame() {
        server.stall(path);
        g.runtime().services().network = network;
        g.shell().URLArray[5] = server.url(path);
        g.to_title();
    }

    // Level 5 chosen, its request received by the server, and the game
    // screen left through the options panel before any answer.
    void abandon_level5() {
        const int before = server.request_count(path);
        g.choose_level(5);
        ASSERT_TRUE(wait_until([&] { return server.request_count(path) > before; }, [&] { g.wait(frame_ms); }))
            << "the request for level 5 never reached the server";
        ASSERT_TRUE(g.at("shell.loader_mc").visible);
        g.open_options();
        g.tap("shell.optionsPanel.levelSelectBtn");
        ASSERT_EQ(g.screen(), "levelpage");
    }
};

TEST(AbandonedDownload, LeavingTheLevelClosesItsConnectionSoSavesStillReachTheDisk) {
    DescriptorBound bound(1024);
    ClogCapture log;
    StalledServerGame r;
    r.abandon_level5();  // the first start opens what the network keeps for good
    EXPECT_TRUE(wait_until([&] { return r.server.open_connections() == 0; }, [&] { r.g.wait(frame_ms); }))
        << "leaving the level kept its connection open";
    const int descriptors = open_descriptors();

    constexpr int starts = 1000;
    for (int i = 0; i < starts; ++i) {
        r.abandon_level5();
        if (::testing::Test::HasFatalFailure()) FAIL() << "at start " << i + 2 << ", with " << open_descriptors()
                                                        << " descriptors open (" << descriptors << " before)";
    }
    EXPECT_EQ(r.server.request_count(r.path), starts + 1);
    EXPECT_EQ(log.count("level 5 package download cancelled"), starts + 1);
    EXPECT_FALSE(r.network->busy()) << "an abandoned transfer is still running";
    EXPECT_TRUE(wait_until([&] { return r.server.open_connections() == 0; }, [&] { r.g.wait(frame_ms); }))
        << r.server.open_connections() << " connections still open at the server";
    EXPECT_LE(open_descriptors(), descriptors + 2);

    // A won level saves; the save must be in the file.
    r.g.choose_level(2);
    r.g.wait(5000);
    r.g.level().win();
    std::ifstream file(r.data / "Plovrin.json");
    ASSERT_TRUE(file) << "no store file";
    nlohmann::json stored = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored.value("timeCount2", 0), 5);
    EXPECT_EQ(stored.value("gameScore2", 0), r.g.shell().gameScore(2));
    EXPECT_GT(r.g.shell().gameScore(2), 0);
}

}  // namespace
