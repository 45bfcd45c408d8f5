#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/packages/test_files.h"

namespace packages_test {

// Points the sample package's load marker (ESCAPE_SAMPLE_MARKER) at a file
// of a fresh folder for the object's life. Every run of the package's
// static constructor appends a line "loaded" to it.
class SampleMarker {
public:
    SampleMarker() : path_(dir_ / "marker.txt") { ::setenv("ESCAPE_SAMPLE_MARKER", path_.c_str(), 1); }
    ~SampleMarker() { ::unsetenv("ESCAPE_SAMPLE_MARKER"); }
    SampleMarker(const SampleMarker&) = delete;
    SampleMarker& operator=(const SampleMarker&) = delete;

    bool exists() const { return std::filesystem::exists(path_); }
    // How many times the package's code has started since the marker was set.
    int loads() const {
        if (!exists()) return 0;
        std::ifstream in(path_);
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line == "loaded";
        return n;
    }

private:
    TempDir dir_;
    std::filesystem::path path_;
};

inline shell::Bytes sample_payload() { return read_bytes(ESCAPE_SAMPLE_PACKAGE); }

}  // namespace packages_test
