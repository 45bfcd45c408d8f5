#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The signed level package that the content server hands out:
//
//   offset  size  field
//        0     8  magic "ESCPKG\r\n"
//        8     4  format version, little-endian (1)
//       12     4  level number, little-endian
//       16     8  payload length in bytes, little-endian
//       24    64  Ed25519 signature over bytes 0..23 followed by the payload
//       88     n  payload: a shared library built against the runtime
//
// The payload is only handed out after every field and the signature have
// been checked against the key the build trusts.
namespace shell {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::string_view package_magic{"ESCPKG\r\n", 8};
inline constexpr std::uint32_t package_version = 1;
inline constexpr std::size_t package_header_size = 24;
inline constexpr std::size_t package_signature_size = 64;
inline constexpr std::size_t package_payload_offset = package_header_size + package_signature_size;

struct PublicKey {
    std::array<std::uint8_t, 32> bytes{};
};
struct SecretKey {
    std::array<std::uint8_t, 64> bytes{};
};
struct KeyPair {
    PublicKey public_key;
    SecretKey secret_key;
};

KeyPair generate_key_pair();

// Keys as they are written to key files and build settings: lowercase hex,
// surrounding white space ignored. Anything else gives nullopt.
std::string to_hex(const PublicKey& key);
std::string to_hex(const SecretKey& key);
std::optional<PublicKey> public_key_from_hex(std::string_view hex);
std::optional<SecretKey> secret_key_from_hex(std::string_view hex);

// A signed package of the payload for that level.
Bytes build_package(const SecretKey& key, std::uint32_t level, const Bytes& payload);

// The check that refused a package, in the order they are made.
enum class PackageCheck { passed, magic, version, level, length, signature };

// "magic", "version", "level", "length", "signature" ("passed" for passed).
const char* check_name(PackageCheck check);

struct VerifiedPackage {
    PackageCheck check = PackageCheck::magic;
    Bytes payload;  // filled only when every check passed
    bool ok() const { return check == PackageCheck::passed; }
};

// Checks the magic, the version, that the level is `expected_level`, that
// the length field matches the bytes exactly (a truncated or padded file is
// refused), and the signature. Returns the payload only when all pass.
VerifiedPackage verify_package(const PublicKey& key, std::uint32_t expected_level, const Bytes& package);

}  // namespace shell
