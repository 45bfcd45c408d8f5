/*
 * Builds signed level packages, damages them in known ways and checks which verification step
 * refuses each one. The fixture makes a key pair, a patterned payload and a good package for level
 * 5. The tampering table changes a copy of that package and names the expected check, so it also
 * pins the order in which the checks report. A last test covers the hex text form of the keys,
 * including text of the wrong length or with wrong digits.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "shell/package_format.h"

namespace {

using shell::Bytes;
using shell::PackageCheck;

// The pattern runs 7, 38, 69 and so on, wrapping at 256: index 8 gives 255 and index 9 gives 30.
// Neighbouring bytes differ, so a shifted payload would not compare equal.
Bytes some_payload() {
    Bytes payload(4096);
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<std::uint8_t>(i * 31 + 7);
    return payload;
}

// Writes the lowest byte first: value 6 with width 4 becomes 06 00 00 00. The buffer must already
// reach offset + width, as nothing is grown here.
void set_le(Bytes& bytes, std::size_t offset, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

class PackageFormat : public testing::Test {
protected:
    // Members are initialised in this order, and the package needs both the keys and the payload.
    // GoogleTest builds a new fixture for each test, so keys are not shared between tests.
    shell::KeyPair keys = shell::generate_key_pair();
    Bytes payload = some_payload();
    Bytes package = shell::build_package(keys.secret_key, 5, payload);
};

TEST_F(PackageFormat, AGoodPackageGivesBackItsPayload) {
    auto verified = shell::verify_package(keys.public_key, 5, package);
    ASSERT_EQ(verified.check, PackageCheck::passed);
    EXPECT_EQ(verified.payload, payload);
    // The payload is the last part of the file, with nothing after it.
    EXPECT_EQ(package.size(), shell::package_payload_offset + payload.size());
}

TEST_F(PackageFormat, AnEmptyPayloadRoundTrips) {
    auto empty = shell::build_package(keys.secret_key, 9, {});
    auto verified = shell::verify_package(keys.public_key, 9, empty);
    // An empty payload is valid, so success must be read from the check and not from the payload's
    // size.
    EXPECT_TRUE(verified.ok());
    EXPECT_TRUE(verified.payload.empty());
}

struct Tampering {
    const char* name;
    std::function<void(Bytes&)> change;
    PackageCheck refused_by;
};

TEST_F(PackageFormat, EveryTamperingIsRefusedByItsCheck) {
    const auto other_key = shell::generate_key_pair();
    const std::size_t payload_at = shell::package_payload_offset;
    // Several cases break more than one rule, and the expected check is the one that reports
    // first. A file too short for the magic fails as magic, not length; a truncated one fails as
    // length, before its signature counts. For the maximum length field, adding the payload offset
    // in 64 bits would wrap round to offset - 1, so the length must be refused without trusting
    // such a sum.
    const Tampering cases[] = {
        {"payload byte flipped", [&](Bytes& b) { b[payload_at + 1000] ^= 0x01; }, PackageCheck::signature},
        {"last byte flipped", [&](Bytes& b) { b.back() ^= 0x80; }, PackageCheck::signature},
        {"signature byte flipped", [&](Bytes& b) { b[shell::package_header_size + 3] ^= 0x10; }, PackageCheck::signature},
        {"signed with another key", [&](Bytes& b) { b = shell::build_package(other_key.secret_key, 5, payload); },
         PackageCheck::signature},
        {"signed for another level", [&](Bytes& b) { b = shell::build_package(keys.secret_key, 6, payload); },
         PackageCheck::level},
        {"level field rewritten", [&](Bytes& b) { set_le(b, 12, 6, 4); }, PackageCheck::level},
        {"bad magic", [&](Bytes& b) { b[0] = 'X'; }, PackageCheck::magic},
        {"empty file", [&](Bytes& b) { b.clear(); }, PackageCheck::magic},
        {"shorter than the magic", [&](Bytes& b) { b.resize(5); }, PackageCheck::magic},
        {"other version", [&](Bytes& b) { set_le(b, 8, 2, 4); }, PackageCheck::version},
        {"cut inside the header", [&](Bytes& b) { b.resize(20); }, PackageCheck::length},
        {"cut inside the signature", [&](Bytes& b) { b.resize(shell::package_header_size + 10); },
         PackageCheck::length},
        {"payload truncated by one byte", [&](Bytes& b) { b.pop_back(); }, PackageCheck::length},
        {"payload truncated to nothing", [&](Bytes& b) { b.resize(payload_at); }, PackageCheck::length},
        {"one byte appended", [&](Bytes& b) { b.push_back(0); }, PackageCheck::length},
        {"length field at its maximum",
         [&](Bytes& b) { set_le(b, 16, std::numeric_limits<std::uint64_t>::max(), 8); }, PackageCheck::length},
        {"length field shrunk with the file cut to match",
         [&](Bytes& b) { set_le(b, 16, 100, 8); b.resize(payload_at + 100); }, PackageCheck::signature},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes its own copy, so the fixture's package stays good for the next one.
        Bytes bytes = package;
        c.change(bytes);
        auto verified = shell::verify_package(keys.public_key, 5, bytes);
        EXPECT_EQ(verified.check, c.refused_by) << shell::check_name(verified.check);
        // A refusal must hand out no payload bytes, even where the damage lies outside the
        // payload.
        EXPECT_TRUE(verified.payload.empty());
    }
}

TEST(PackageKeys, HexRoundTripsAndRejectsMalformedText) {
    auto keys = shell::generate_key_pair();
    auto pub_hex = shell::to_hex(keys.public_key);
    auto sec_hex = shell::to_hex(keys.secret_key);
    EXPECT_EQ(pub_hex.size(), 64u);
    EXPECT_EQ(sec_hex.size(), 128u);
    // Spaces and line ends around the digits are accepted, as in a key read from a text file.
    ASSERT_TRUE(shell::public_key_from_hex("  " + pub_hex + "\n"));
    EXPECT_EQ(shell::public_key_from_hex(pub_hex)->bytes, keys.public_key.bytes);
    EXPECT_EQ(shell::secret_key_from_hex(sec_hex)->bytes, keys.secret_key.bytes);

    EXPECT_FALSE(shell::public_key_from_hex(""));
    // Dropping two digits leaves 31 bytes and adding two makes 33. The "zz" case keeps the right
    // length, so only its digits can be refused.
    EXPECT_FALSE(shell::public_key_from_hex(pub_hex.substr(2)));
    EXPECT_FALSE(shell::public_key_from_hex(pub_hex + "00"));
    EXPECT_FALSE(shell::public_key_from_hex("zz" + pub_hex.substr(2)));
    // The two kinds of key differ in length, so one cannot be taken for the other.
    EXPECT_FALSE(shell::public_key_from_hex(sec_hex));
    EXPECT_FALSE(shell::secret_key_from_hex(pub_hex));
}

}  // namespace
