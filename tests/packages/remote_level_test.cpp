/*
 * Plays the game shell against a local content server to check what happens to a remote level from
 * its address to its running clock. RemoteGame swaps in the real network and package loader,
 * points levels 5 to 16 at the server and gives the shell the public half of a fresh key pair. A
 * test then publishes a package, chooses the level and lets virtual time run, which moves the
 * transfer on. The marker's load count tells whether package code ran, the captured log tells
 * which check refused it, and the loader, container and clock show what the player is left with.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/curl_network.h"
#include "runtime/memfd_package_loader.h"
#include "shell/build_settings.h"
#include "shell/level_numbers.h"
#include "shell/package_entry.h"
#include "shell/package_format.h"
#include "tests/packages/clog_capture.h"
#include "tests/packages/http_test_server.h"
#include "tests/packages/network_wait.h"
#include "tests/packages/sample_marker.h"
#include "tests/packages/test_files.h"
#include "tests/shell/shell_fixture.h"

namespace {

// What a player can read in the subtree: the captions of visible pictures
// and the texts of visible text fields, in display order.
std::vector<std::string> visible_texts(const rt::Clip& clip) {
    std::vector<std::string> texts;
    // A hidden or fully transparent clip hides its whole subtree, so its children are not looked
    // at.
    if (!clip.visible || clip.alpha <= 0) return texts;
    if (const rt::Picture* p = clip.picture(); p && !p->caption.empty()) texts.push_back(p->caption);
    if (clip.is_text_field() && !clip.text().empty()) texts.push_back(clip.text());
    for (const auto& child : clip.children()) {
        auto more = visible_texts(*child);
        texts.insert(texts.end(), more.begin(), more.end());
    }
    return texts;
}

using packages_test::ClogCapture;
using packages_test::HttpTestServer;
using packages_test::SampleMarker;

// The game with the recording services except the network (real libcurl
// against a server on 127.0.0.1) and the package loader (the real one).
// The address table points at the test server and the shell trusts a key
// pair made for the test.
struct RemoteGame {
    // Declared first, so it is in place before the game can load a package and is destroyed only
    // after the game.
    SampleMarker marker;
    HttpTestServer server;
    shell::KeyPair keys = shell::generate_key_pair();
    shell_test::ShellGame g;
    std::shared_ptr<rt::CurlNetwork> network = std::make_shared<rt::CurlNetwork>();

    RemoteGame() {
        g.runtime().services().network = network;
        g.runtime().services().packages = std::make_shared<rt::MemfdPackageLoader>(shell::package_names());
        // Only the host changes and the path is kept, so level 5 is asked for at
        // /game/marrowvale/level5.escpkg on the test server.
        for (int n = 5; n <= 16; ++n) shell().URLArray[n] = server.base() + path(n);
        shell().package_key_hex = shell::to_hex(keys.public_key);
        g.to_title();
    }

    shell::Mainclass& shell() { return g.shell(); }
    // Where the build's address table puts level n on the content server.
    std::string path(int n) {
        const std::string& address = g.shell().URLArray.at(n);
        const std::string host(shell::settings::content_server);
        // Both prefixes are handled because the constructor calls this while the address still
        // names the content server, and tests call it after the host was replaced. An address with
        // another host gives a wrong path.
        if (address.rfind(host, 0) == 0) return address.substr(host.size());
        return address.substr(server.base().size());
    }
    shell::Bytes sample_for(int level) {
        // The level number is part of what is built, while the payload is the same for every
        // level; sample_for(6) served as level 5 is therefore wrong in its number alone.
        return shell::build_package(keys.secret_key, static_cast<std::uint32_t>(level), packages_test::sample_payload());
    }
    void publish(int n, shell::Bytes package) { server.serve(path(n), std::move(package)); }
    // Lets virtual time run until no transfer is left.
    void settle() {
        // Virtual time has to advance here, since the network is polled by the running game and
        // not by the test. A failed ASSERT ends only this function, and the calling test goes on.
        ASSERT_TRUE(packages_test::wait_until([&] { return !network->busy(); }, [&] { g.wait(10); }))
            << "the download did not end";
    }
    rt::Clip& loader() { return g.at("shell.loader_mc"); }
    std::string loader_message() { return g.at("shell.loader_mc.message_txt").text(); }
    // The loader tells the player only what went wrong, centred in the box
    // that said "Loading level..." while the package was on its way.
    void expect_loader_says_only(const std::string& message) {
        // Compares the whole list, so a leftover "Loading level..." next to the message would
        // fail.
        EXPECT_EQ(visible_texts(loader()), std::vector<std::string>{message});
        rt::Clip& field = g.at("shell.loader_mc.message_txt");
        ASSERT_TRUE(field.symbol() && field.symbol()->text);
        EXPECT_EQ(field.symbol()->text->align, rt::TextAlign::center);
        const rt::Picture* loading = loader().symbol()->picture_at(loader().frame_of("loading"));
        ASSERT_NE(loading, nullptr);
        rt::Rect box = field.visible_bounds();
        // The picture's position is relative to the loader, the field's bounds are on the stage,
        // so the loader's stage position is added.
        EXPECT_EQ(box.x, loader().stage_x() + loading->x);
        EXPECT_EQ(box.y, loader().stage_y() + loading->y);
        EXPECT_EQ(box.w, loading->w);
        EXPECT_EQ(box.h, loading->h);
    }
    const std::vector<rt::ClipPtr>& container() { return g.at("shell.cont_mc").children(); }
};

TEST(RemoteLevel, TheAddressTableNamesOneFilePerLevelOnTheContentServer) {
    RemoteGame r;
    // Levels kept in the game have an empty address; at throws for a missing entry, so every
    // number must be present in the table.
    for (int n = 1; n <= shell::last_local_level; ++n) EXPECT_TRUE(r.shell().URLArray.at(n).empty());
    EXPECT_EQ(r.path(5), "/game/marrowvale/level5.escpkg");
    EXPECT_EQ(r.path(16), "/game/marrowvale/level16.escpkg");
}

TEST(RemoteLevel, Level5IsFetchedVerifiedRunOnTopOfTheContainerAndClocked) {
    RemoteGame r;
    r.publish(5, r.sample_for(5));
    rt::ClipPtr level_before = r.shell().bgClip;
    const int count_before = r.shell().timeCount(5);

    r.g.choose_level(5);
    EXPECT_TRUE(r.loader().visible);
    r.settle();
    EXPECT_EQ(r.server.request_count(r.path(5)), 1);
    EXPECT_FALSE(r.loader().visible);
    EXPECT_EQ(r.marker.loads(), 1);
    ASSERT_FALSE(r.container().empty());
    // The last child is drawn in front, so the loaded level lies on top of the container.
    EXPECT_EQ(r.container().back(), r.shell().ldr);
    EXPECT_EQ(r.shell().bgClip, level_before) << "a remote start leaves the current level alone";
    EXPECT_TRUE(r.shell().level_clock_running(5));

    const int at_arrival = r.shell().timeCount(5);
    // The time spent downloading is not charged to the player: the clock starts from the count it
    // had.
    EXPECT_EQ(at_arrival, count_before);
    r.g.wait(3000);
    EXPECT_EQ(r.shell().timeCount(5), at_arrival + 3);

    // The package's button calls level 5's score method on the shell.
    r.g.tap("shell.cont_mc.ldr.sample_mc.finish_btn");
    EXPECT_FALSE(r.shell().level_clock_running(5));
    // Whole-number division: a count of 3 gives 5000000 / 3 = 1666666.
    EXPECT_EQ(r.shell().gameScore(5), 5000000 / r.shell().timeCount(5));
    r.g.wait(2000);
    EXPECT_EQ(r.shell().timeCount(5), at_arrival + 3);
}

TEST(RemoteLevel, EveryStartFetchesAndRunsTheLevelAnewWithOneClock) {
    RemoteGame r;
    r.publish(5, r.sample_for(5));
    r.g.choose_level(5);
    r.settle();
    rt::ClipPtr first = r.shell().ldr;

    r.g.open_options();
    r.g.tap("shell.optionsPanel.levelSelectBtn");
    r.g.choose_level(5);
    r.settle();
    // Two requests for two starts: the package is fetched again and not kept from the first visit.
    EXPECT_EQ(r.server.request_count(r.path(5)), 2);
    EXPECT_EQ(r.marker.loads(), 2);
    EXPECT_NE(r.shell().ldr, first);
    EXPECT_EQ(r.container().back(), r.shell().ldr);

    const int at = r.shell().timeCount(5);
    r.g.wait(2000);
    // A clock left over from the first start would count as well and give 4 instead of 2.
    EXPECT_EQ(r.shell().timeCount(5), at + 2) << "one clock counts for the level";
}

TEST(RemoteLevel, RemoteLevelAfterALocalOneLeavesTheCurrentLevelOnIt) {
    RemoteGame r;
    r.publish(7, r.sample_for(7));
    r.g.choose_level(3);
    rt::ClipPtr level3 = r.shell().bgClip;
    ASSERT_EQ(level3->class_name(), "level3");
    r.g.open_options();
    r.g.tap("shell.optionsPanel.levelSelectBtn");
    r.g.choose_level(7);
    r.settle();
    EXPECT_EQ(r.shell().bgClip, level3);
    EXPECT_EQ(r.container().back(), r.shell().ldr);
    EXPECT_TRUE(r.shell().level_clock_running(7));
    EXPECT_EQ(r.marker.loads(), 1);
}

// make gets the game so that it can sign with that game's key. check is the word expected in the
// log line, as in "refused by the magic check".
struct BadPackage {
    const char* name;
    std::function<shell::Bytes(RemoteGame&)> make;
    const char* check;
};

TEST(RemoteLevel, APackageThatFailsACheckNeverRunsAndTheLoaderSaysSo) {
    const BadPackage cases[] = {
        {"one flipped byte",
         [](RemoteGame& r) {
             auto b = r.sample_for(5);
             // Flips the lowest bit of one byte in the middle; the size and the first bytes stay
             // as they were, so the signature has to catch it.
             b[b.size() / 2] ^= 0x01;
             return b;
         },
         "signature"},
        {"signed for another level", [](RemoteGame& r) { return r.sample_for(6); }, "level"},
        {"bad magic",
         [](RemoteGame& r) {
             auto b = r.sample_for(5);
             b[1] = 'Z';
             return b;
         },
         "magic"},
        {"truncated",
         [](RemoteGame& r) {
             auto b = r.sample_for(5);
             // The package has to be longer than 4096 bytes, or the unsigned subtraction would
             // wrap to a huge size.
             b.resize(b.size() - 4096);
             return b;
         },
         "length"},
        {"signed with another key",
         [](RemoteGame&) {
             auto other = shell::generate_key_pair();
             // Well formed and made for level 5, but the shell holds the public key of a different
             // pair.
             return shell::build_package(other.secret_key, 5, packages_test::sample_payload());
         },
         "signature"},
        {"the bare library, unsigned", [](RemoteGame&) { return packages_test::sample_payload(); }, "magic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClogCapture log;
        RemoteGame r;
        r.publish(5, c.make(r));
        r.g.choose_level(5);
        r.settle();
        EXPECT_EQ(r.server.request_count(r.path(5)), 1);
        EXPECT_EQ(r.marker.loads(), 0) << "code of a refused package ran";
        EXPECT_FALSE(r.marker.exists());
        EXPECT_TRUE(r.container().empty());
        EXPECT_TRUE(r.loader().visible);
        r.expect_loader_says_only("This level could not be verified.");
        EXPECT_FALSE(r.shell().level_clock_running(5));
        EXPECT_EQ(log.count(std::string("refused by the ") + c.check + " check"), 1) << log.text();
        const int count = r.shell().timeCount(5);
        r.g.wait(2000);
        EXPECT_EQ(r.shell().timeCount(5), count);
    }
}

TEST(RemoteLevel, ABuildWithoutAValidKeyRefusesEveryPackage) {
    ClogCapture log;
    RemoteGame r;
    r.publish(5, r.sample_for(5));
    // Replaces the test's own key with the build's setting, under which the package signed by the
    // test pair is expected to fail.
    r.shell().package_key_hex = std::string(shell::settings::package_public_key_hex);
    r.g.choose_level(5);
    r.settle();
    EXPECT_EQ(r.marker.loads(), 0);
    EXPECT_TRUE(r.loader().visible);
    EXPECT_EQ(r.loader_message(), "This level could not be verified.");
    EXPECT_FALSE(r.shell().level_clock_running(5));
    EXPECT_EQ(log.count("refused by the signature check"), 1) << log.text();
}

TEST(RemoteLevel, AVerifiedPackageThatCannotBeLoadedLeavesTheLoaderSayingSo) {
    ClogCapture log;
    RemoteGame r;
    // Signed correctly for level 5, so it passes the checks and fails only when the library
    // without an entry point is loaded; hence the other message.
    r.publish(5, shell::build_package(r.keys.secret_key, 5, packages_test::read_bytes(ESCAPE_NO_ENTRY_PACKAGE)));
    r.g.choose_level(5);
    r.settle();
    EXPECT_TRUE(r.loader().visible);
    r.expect_loader_says_only("This level could not be started.");
    EXPECT_TRUE(r.container().empty());
    EXPECT_FALSE(r.shell().level_clock_running(5));
    EXPECT_EQ(log.count("could not be loaded"), 1) << log.text();
}

// setup runs after the game has set its addresses and before the level is chosen. The 404 case
// leaves it empty, because a path nobody published is answered with 404.
struct FailedDownload {
    const char* name;
    std::function<void(RemoteGame&)> setup;
};

TEST(RemoteLevel, AFailedDownloadLeavesTheLoaderShownAndNoClockRunning) {
    const FailedDownload cases[] = {
        {"404", [](RemoteGame&) {}},
        {"server error", [](RemoteGame& r) { r.server.serve(r.path(5), r.sample_for(5), 500); }},
        {"connection refused",
         [](RemoteGame& r) {
             r.shell().URLArray[5] = "http://127.0.0.1:" + std::to_string(HttpTestServer::refused_port()) + r.path(5);
         }},
        {"body cut short",
         [](RemoteGame& r) {
             HttpTestServer::Route route;
             route.body = r.sample_for(5);
             // Half the bytes arrive under a header that promises all of them, so the transfer
             // fails before any package check.
             route.cut_after = route.body.size() / 2;
             r.server.route(r.path(5), route);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClogCapture log;
        RemoteGame r;
        c.setup(r);
        r.g.choose_level(5);
        r.settle();
        r.g.wait(3000);
        EXPECT_TRUE(r.loader().visible);
        r.expect_loader_says_only("This level could not be downloaded.");
        EXPECT_FALSE(r.shell().level_clock_running(5));
        EXPECT_EQ(r.shell().timeCount(5), 0);
        EXPECT_TRUE(r.container().empty());
        EXPECT_EQ(r.marker.loads(), 0);
        EXPECT_EQ(log.count("download failed"), 1) << log.text();

        // The options panel still leads out of the game screen.
        r.g.open_options();
        r.g.tap("shell.optionsPanel.levelSelectBtn");
        EXPECT_EQ(r.g.screen(), "levelpage");
    }
}

// The server answers only once the player has left: by then the download
// is cancelled, so the package never reaches the shell.
TEST(RemoteLevel, LeavingTheGameScreenCancelsTheDownload) {
    ClogCapture log;
    RemoteGame r;
    r.publish(5, r.sample_for(5));
    r.server.hold(r.path(5));
    r.g.choose_level(5);
    // Leaving has to happen with the request already at the server, or the test would not cover a
    // download in progress.
    ASSERT_TRUE(packages_test::wait_until([&] { return r.server.request_count(r.path(5)) == 1; }, [&] { r.g.wait(10); }));
    EXPECT_TRUE(r.loader().visible);
    EXPECT_EQ(visible_texts(r.loader()), std::vector<std::string>{"Loading level..."});

    r.g.open_options();
    r.g.tap("shell.optionsPanel.levelSelectBtn");
    ASSERT_EQ(r.g.screen(), "levelpage");
    // Checked before the release: the transfer must end by leaving, not by the answer.
    EXPECT_FALSE(r.network->busy()) << "the download outlived the game screen";
    r.server.release(r.path(5));
    r.g.wait(2000);
    EXPECT_EQ(r.marker.loads(), 0);
    EXPECT_FALSE(r.shell().ldr);
    EXPECT_FALSE(r.shell().level_clock_running(5));
    EXPECT_EQ(log.count("level 5 package download cancelled"), 1) << log.text();
    EXPECT_EQ(log.count("dropped"), 0) << log.text();
}

TEST(RemoteLevel, TheFirstDownloadStaysCancelledWhileAnotherLevelRuns) {
    ClogCapture log;
    RemoteGame r;
    r.publish(5, r.sample_for(5));
    r.publish(6, r.sample_for(6));
    r.server.hold(r.path(5));
    r.g.choose_level(5);
    ASSERT_TRUE(packages_test::wait_until([&] { return r.server.request_count(r.path(5)) == 1; }, [&] { r.g.wait(10); }));

    r.g.open_options();
    r.g.tap("shell.optionsPanel.levelSelectBtn");
    r.g.choose_level(6);
    ASSERT_TRUE(packages_test::wait_until([&] { return r.shell().level_clock_running(6); }, [&] { r.g.wait(10); }));
    rt::ClipPtr level6 = r.shell().ldr;
    EXPECT_EQ(r.marker.loads(), 1);

    r.server.release(r.path(5));
    r.g.wait(2000);
    EXPECT_EQ(r.marker.loads(), 1) << "the late level 5 package ran";
    EXPECT_EQ(r.shell().ldr, level6);
    ASSERT_EQ(r.container().size(), 1u);
    EXPECT_EQ(r.container().back(), level6);
    EXPECT_FALSE(r.shell().level_clock_running(5));
    EXPECT_TRUE(r.shell().level_clock_running(6));
    EXPECT_EQ(log.count("level 5 package download cancelled"), 1) << log.text();
    // Counts every line with the word, so it also covers level 6, whose finished download must not
    // be cancelled by later steps.
    EXPECT_EQ(log.count("cancelled"), 1) << "a finished download was cancelled: " << log.text();
}

// The game screen's start delay running twice on one visit: the second
// start ends the first one's download, whose server never answers, and the
// shell keeps only the newer one.
TEST(RemoteLevel, ASecondStartClosesTheConnectionOfTheFirst) {
    ClogCapture log;
    RemoteGame r;
    r.server.stall(r.path(5));
    r.g.choose_level(5);
    ASSERT_TRUE(packages_test::wait_until([&] { return r.server.request_count(r.path(5)) == 1; }, [&] { r.g.wait(10); }));

    // Called directly in place of the delay, with the first download still waiting.
    r.shell().startFunc();
    // Two requests received with one connection open means the first was closed and the second is
    // still waiting.
    EXPECT_TRUE(packages_test::wait_until(
        [&] { return r.server.request_count(r.path(5)) == 2 && r.server.open_connections() == 1; },
        [&] { r.g.wait(10); }))
        << r.server.open_connections() << " connections open";
    EXPECT_EQ(log.count("level 5 package download cancelled"), 1) << log.text();
    EXPECT_TRUE(r.loader().visible);

    r.g.open_options();
    r.g.tap("shell.optionsPanel.menuBtn");
    ASSERT_EQ(r.g.screen(), "playPage");
    EXPECT_TRUE(packages_test::wait_until([&] { return r.server.open_connections() == 0; }, [&] { r.g.wait(10); }));
    // One from the second start and one from leaving through the menu button.
    EXPECT_EQ(log.count("level 5 package download cancelled"), 2) << log.text();
}

}  // namespace
