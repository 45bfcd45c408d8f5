/*
 * Binary whole-file reads and writes for tests, with the text reader built on the byte reader.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "shell/package_format.h"
#include "tests/common/temp_dir.h"

namespace packages_test {

using TempDir = test_support::TempDir;

// Stream-buffer iterators skip no whitespace, so bytes arrive unchanged; an empty file gives empty
// bytes.
inline shell::Bytes read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncating first leaves no tail when the new content is shorter than the old.
inline void write_bytes(const std::filesystem::path& path, const shell::Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_text(const std::filesystem::path& path) {
    auto bytes = read_bytes(path);
    return {bytes.begin(), bytes.end()};
}

}  // namespace packages_test
