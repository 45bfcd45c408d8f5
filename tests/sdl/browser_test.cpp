#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "runtime/sdl/desktop_browser.h"

namespace {

namespace fs = std::filesystem;

TEST(WebAddress, OnlyHttpAndHttpsAddressesWithAHostPass) {
    struct Case {
        const char* url;
        bool ok;
    };
    // The scheme may be in either case, but a missing host or a space or newline anywhere refuses
    // the address.
    const Case cases[] = {
        {"https://store.example/app?id=1&x=2", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/Path", true},
        {"https://example.org/a;$(touch${IFS}x)`id`|b", true},  // no shell sees it, so these are plain characters
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"--help", false},
        {"", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {" https://example.org", false},
    };
    for (const Case& c : cases) EXPECT_EQ(rt::sdl::is_web_address(c.url), c.ok) << "'" << c.url << "'";
}

// The opener is started with the address as its one argument, no shell.
class BrowserTest : public ::testing::Test {
protected:
    BrowserTest() {
        // Each test has its own folder: CTest runs the tests of this file at once.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::path(::testing::TempDir()) / ("browser-test-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        out = dir / "args.txt";
        opener = dir / "fake-opener";
        std::ofstream script(opener);
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '" << out.string()
               << ".tmp' '" << out.string() << "'\n";
        script.close();
        fs::permissions(opener, fs::perms::owner_all);
    }
    // Waits for the opener to end (it writes its output before it does):
    // the test's children are reaped until the output is there or none is left.
    std::string wait_for_output() {
        while (!fs::exists(out) && ::waitpid(-1, nullptr, 0) > 0) {
        }
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    ~BrowserTest() override { fs::remove_all(dir); }

    fs::path dir, out, opener;
    std::ostringstream log;
};

TEST_F(BrowserTest, AddressReachesTheOpenerAsOneArgumentUntouched) {
    // A shell would act on the semicolons, the variable and the backquotes, and would create the
    // pwned file.
    const std::string url = "https://example.org/a;touch${IFS}" + (dir / "pwned").string() + ";&b=`id`";
    rt::sdl::DesktopBrowser browser(opener.string(), &log);
    browser.open(url);
    // The leading 1 is the argument count. Waiting here also means the opener has run before the
    // next check.
    EXPECT_EQ(wait_for_output(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    EXPECT_EQ(log.str(), "");
}

TEST_F(BrowserTest, OtherAddressesAreRefusedAndStartNothing) {
    rt::sdl::DesktopBrowser browser(opener.string(), &log);
    browser.open("file:///etc/passwd");
    EXPECT_NE(log.str().find("refused"), std::string::npos) << log.str();
    errno = 0;
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "a process was started";
    EXPECT_EQ(errno, ECHILD);
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(BrowserTest, MissingOpenerIsReported) {
    rt::sdl::DesktopBrowser browser((dir / "no-such-opener").string(), &log);
    browser.open("https://example.org");
    // The log is read without waiting, so the failure must be reported before open returns.
    EXPECT_NE(log.str().find("cannot start"), std::string::npos) << log.str();
}

}  // namespace
