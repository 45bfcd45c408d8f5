/*
 * Runs the escape-pack tool as a shell command in a temporary directory and judges it by exit
 * status, printed text and the files it leaves. keygen writes a .key and a .pub file, sign turns a
 * payload into a package for one level, and verify checks a package against the public key and
 * level. The tests expect status 0 for success, 1 for a package that verify refuses and 2 for a
 * sign call with a bad level or key. The signed package is also checked with the game's own
 * verify_package.
 */
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "shell/package_format.h"
#include "tests/packages/test_files.h"

namespace {

using packages_test::TempDir;

// status is the exit code, or -1 when the shell did not end by exiting; out holds standard output
// and error together.
struct Run {
    int status;
    std::string out;
};

// Runs escape-pack with the arguments under umask 000, so that the modes
// of the files it creates are its own and not the umask's.
Run escape_pack(const TempDir& dir, const std::string& args) {
    // Each run overwrites this file, so the text is read back before the function returns.
    auto out = dir / "stdout.txt";
    std::string command = "umask 000; '" ESCAPE_PACK_COMMAND "' " + args + " > '" + out.string() + "' 2>&1";
    int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, packages_test::read_text(out)};
}

// Quotes a path for the shell, so that spaces do not split it. The path itself must contain no
// single quote.
std::string q(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

TEST(EscapePack, KeygenSignVerifyRoundTrip) {
    TempDir dir;
    shell::Bytes payload(3000);
    // A period of 251 does not line up with blocks of 256: byte 251 is 0 again, while byte 256 is
    // 5. Shifted blocks would show in the comparison.
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<std::uint8_t>(i % 251);
    packages_test::write_bytes(dir / "payload.so", payload);

    ASSERT_EQ(escape_pack(dir, "keygen " + q(dir / "content")).status, 0);
    struct stat key_stat {};
    ASSERT_EQ(stat((dir / "content.key").c_str(), &key_stat), 0);
    // With umask 000 nothing takes bits away, so 0600 can only come from the tool itself.
    EXPECT_EQ(key_stat.st_mode & 0777, 0600u);

    auto sign = escape_pack(dir, "sign --key " + q(dir / "content.key") + " --level 7 " + q(dir / "payload.so") +
                                     " " + q(dir / "level7.pkg"));
    ASSERT_EQ(sign.status, 0) << sign.out;

    // What the tool wrote is what the game's own verification accepts.
    auto pub = shell::public_key_from_hex(packages_test::read_text(dir / "content.pub"));
    ASSERT_TRUE(pub);
    auto verified = shell::verify_package(*pub, 7, packages_test::read_bytes(dir / "level7.pkg"));
    ASSERT_TRUE(verified.ok());
    EXPECT_EQ(verified.payload, payload);

    auto good = escape_pack(dir, "verify --key " + q(dir / "content.pub") + " --level 7 " + q(dir / "level7.pkg"));
    EXPECT_EQ(good.status, 0) << good.out;
}

TEST(EscapePack, VerifyNamesTheCheckThatFailed) {
    TempDir dir;
    packages_test::write_bytes(dir / "payload.so", shell::Bytes(500, 0x5a));
    ASSERT_EQ(escape_pack(dir, "keygen " + q(dir / "a")).status, 0);
    // A second, well-formed key pair that did not sign the package, for the case of the wrong key.
    ASSERT_EQ(escape_pack(dir, "keygen " + q(dir / "b")).status, 0);
    ASSERT_EQ(escape_pack(dir, "sign --key " + q(dir / "a.key") + " --level 5 " + q(dir / "payload.so") + " " +
                                   q(dir / "level5.pkg"))
                  .status,
              0);
    auto flipped = packages_test::read_bytes(dir / "level5.pkg");
    // Changes one bit and keeps the length, so the length check passes and the signature check has
    // to find it.
    flipped[flipped.size() - 10] ^= 0x04;
    packages_test::write_bytes(dir / "flipped.pkg", flipped);
    auto cut = packages_test::read_bytes(dir / "level5.pkg");
    cut.resize(cut.size() - 1);
    packages_test::write_bytes(dir / "cut.pkg", cut);

    // Against the good combination of a.pub, level 5 and level5.pkg, each row changes one thing
    // and names the check that must refuse it. The last row passes a payload that was never
    // packed.
    struct Case {
        std::string key, level, file, check;
    } cases[] = {
        {"a.pub", "6", "level5.pkg", "level"},
        {"b.pub", "5", "level5.pkg", "signature"},
        {"a.pub", "5", "flipped.pkg", "signature"},
        {"a.pub", "5", "cut.pkg", "length"},
        {"a.pub", "5", "payload.so", "magic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + " with " + c.key + " at level " + c.level);
        auto run = escape_pack(dir, "verify --key " + q(dir / c.key) + " --level " + c.level + " " + q(dir / c.file));
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.out.find("refused by the " + c.check + " check"), std::string::npos) << run.out;
    }
}

TEST(EscapePack, RefusesToOverwriteKeysAndBadArguments) {
    TempDir dir;
    ASSERT_EQ(escape_pack(dir, "keygen " + q(dir / "k")).status, 0);
    auto secret = packages_test::read_text(dir / "k.key");
    EXPECT_NE(escape_pack(dir, "keygen " + q(dir / "k")).status, 0);
    // The status alone would not show whether the old secret key survived the second keygen.
    EXPECT_EQ(packages_test::read_text(dir / "k.key"), secret);

    packages_test::write_bytes(dir / "p.so", shell::Bytes(10, 1));
    // 4 and 17 are whole numbers that sign must refuse, and 5x begins with a level it accepts, so
    // the whole text has to be checked.
    for (const std::string level : {"4", "17", "5x", ""}) {
        SCOPED_TRACE("level '" + level + "'");
        EXPECT_EQ(escape_pack(dir, "sign --key " + q(dir / "k.key") + " --level '" + level + "' " + q(dir / "p.so") +
                                       " " + q(dir / "out.pkg"))
                      .status,
                  2);
    }
    // A public key is no signing key.
    EXPECT_EQ(escape_pack(dir, "sign --key " + q(dir / "k.pub") + " --level 5 " + q(dir / "p.so") + " " +
                                   q(dir / "out.pkg"))
                  .status,
              2);
    // None of the refused sign calls above may leave an output file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.pkg"));
}

}  // namespace
