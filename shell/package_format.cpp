/*
 * Builds and checks signed level packages, and turns keys into hex text and back. build_package
 * and verify_package share the same helpers: the header fields go through put_le and get_le, and
 * signed_message joins header and payload into the bytes that are signed, so both sides must agree
 * on offsets and order. verify_package works from the cheap header checks to the signature and
 * copies the payload out last. The functions that use keys for signing, or create them, initialise
 * libsodium first.
 */
#include "shell/package_format.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <sodium.h>

namespace shell {
namespace {

// libsodium reads and writes these buffers through bare pointers using its own sizes, so a
// mismatch would run past the arrays; these checks stop the build instead.
static_assert(crypto_sign_PUBLICKEYBYTES == sizeof(PublicKey::bytes));
static_assert(crypto_sign_SECRETKEYBYTES == sizeof(SecretKey::bytes));
static_assert(crypto_sign_BYTES == package_signature_size);
static_assert(package_magic.size() == 8);

// sodium_init returns 1 when the library is already initialised, so calling this before every
// operation is fine; only a negative result throws.
void ensure_sodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
}

// Lowest byte first, whatever the byte order of the machine: level 5 in 4 bytes becomes 05 00 00
// 00.
void put_le(std::uint8_t* out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Walks from the highest byte down, so 05 00 00 00 gives 5 again.
std::uint64_t get_le(const std::uint8_t* in, int bytes) {
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | in[i];
    return value;
}

std::array<std::uint8_t, package_header_size> make_header(std::uint32_t level, std::uint64_t payload_size) {
    std::array<std::uint8_t, package_header_size> header{};
    std::memcpy(header.data(), package_magic.data(), package_magic.size());
    put_le(header.data() + 8, package_version, 4);
    put_le(header.data() + 12, level, 4);
    put_le(header.data() + 16, payload_size, 8);
    return header;
}

// The signed message: the header followed by the payload.
Bytes signed_message(const std::uint8_t* header, const std::uint8_t* payload, std::size_t payload_size) {
    Bytes message(package_header_size + payload_size);
    std::memcpy(message.data(), header, package_header_size);
    // An empty vector may hand over a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (payload_size) std::memcpy(message.data() + package_header_size, payload, payload_size);
    return message;
}

template <std::size_t N>
std::string hex_of(const std::array<std::uint8_t, N>& bytes) {
    // One character more than the digits, because sodium_bin2hex also writes a terminating zero;
    // pop_back then drops it.
    std::string hex(2 * N + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), N);
    hex.pop_back();
    return hex;
}

template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> bytes_of_hex(std::string_view hex) {
    const char* space = " \t\r\n";
    auto first = hex.find_first_not_of(space);
    if (first == std::string_view::npos) return std::nullopt;
    hex = hex.substr(first, hex.find_last_not_of(space) - first + 1);
    if (hex.size() != 2 * N) return std::nullopt;
    std::array<std::uint8_t, N> bytes{};
    std::size_t written = 0;
    const char* end = nullptr;
    // With an end pointer given, sodium_hex2bin reports success even if it stops at a character
    // that is not hex, so the byte count and the end position are tested too. Upper-case digits
    // are accepted.
    if (sodium_hex2bin(bytes.data(), N, hex.data(), hex.size(), nullptr, &written, &end) != 0 || written != N ||
        end != hex.data() + hex.size())
        return std::nullopt;
    return bytes;
}

}  // namespace

KeyPair generate_key_pair() {
    ensure_sodium();
    KeyPair pair;
    crypto_sign_keypair(pair.public_key.bytes.data(), pair.secret_key.bytes.data());
    return pair;
}

std::string to_hex(const PublicKey& key) { return hex_of(key.bytes); }
std::string to_hex(const SecretKey& key) { return hex_of(key.bytes); }

std::optional<PublicKey> public_key_from_hex(std::string_view hex) {
    auto bytes = bytes_of_hex<sizeof(PublicKey::bytes)>(hex);
    if (!bytes) return std::nullopt;
    return PublicKey{*bytes};
}

std::optional<SecretKey> secret_key_from_hex(std::string_view hex) {
    auto bytes = bytes_of_hex<sizeof(SecretKey::bytes)>(hex);
    if (!bytes) return std::nullopt;
    return SecretKey{*bytes};
}

Bytes build_package(const SecretKey& key, std::uint32_t level, const Bytes& payload) {
    ensure_sodium();
    auto header = make_header(level, payload.size());
    Bytes message = signed_message(header.data(), payload.data(), payload.size());

    Bytes package(package_payload_offset + payload.size());
    std::memcpy(package.data(), header.data(), header.size());
    // The signature fills the gap between header and payload, bytes 24 to 87. Its length is fixed,
    // so no length is asked for.
    crypto_sign_detached(package.data() + package_header_size, nullptr, message.data(), message.size(),
                         key.bytes.data());
    std::copy(payload.begin(), payload.end(), package.begin() + package_payload_offset);
    return package;
}

const char* check_name(PackageCheck check) {
    switch (check) {
        case PackageCheck::passed: return "passed";
        case PackageCheck::magic: return "magic";
        case PackageCheck::version: return "version";
        case PackageCheck::level: return "level";
        case PackageCheck::length: return "length";
        case PackageCheck::signature: return "signature";
    }
    return "unknown";
}

VerifiedPackage verify_package(const PublicKey& key, std::uint32_t expected_level, const Bytes& package) {
    ensure_sodium();
    VerifiedPackage result;
    // The size is tested first so that memcmp never reads past a shorter input.
    if (package.size() < package_magic.size() ||
        std::memcmp(package.data(), package_magic.data(), package_magic.size()) != 0) {
        result.check = PackageCheck::magic;
        return result;
    }
    // Too short to hold the header and the signature: a truncated file.
    if (package.size() < package_payload_offset) {
        result.check = PackageCheck::length;
        return result;
    }
    const std::uint8_t* header = package.data();
    if (get_le(header + 8, 4) != package_version) {
        result.check = PackageCheck::version;
        return result;
    }
    if (get_le(header + 12, 4) != expected_level) {
        result.check = PackageCheck::level;
        return result;
    }
    // Compared against what is there, never added to, so no length field
    // can overflow the arithmetic.
    const std::uint64_t payload_size = package.size() - package_payload_offset;
    // A package of 100 bytes holds 100 - 88 = 12 payload bytes, so the field must say exactly 12.
    if (get_le(header + 16, 8) != payload_size) {
        result.check = PackageCheck::length;
        return result;
    }
    const std::uint8_t* payload = package.data() + package_payload_offset;
    Bytes message = signed_message(header, payload, payload_size);
    if (crypto_sign_verify_detached(header + package_header_size, message.data(), message.size(),
                                    key.bytes.data()) != 0) {
        result.check = PackageCheck::signature;
        return result;
    }
    result.check = PackageCheck::passed;
    // The earlier returns leave payload empty.
    result.payload.assign(payload, payload + payload_size);
    return result;
}

}  // namespace shell
