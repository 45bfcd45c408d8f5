/*
 * Loads real shared libraries through the package loader and checks that they run from a memory
 * file, each for the level it was loaded for. The fixture ties a runtime on recording services to
 * a host whose score callback collects levels. A test passes payload bytes and that host to the
 * loader, puts the returned content on the stage and taps its button, then reads the collected
 * levels. The marker file tells separately how often the library's static constructor ran.
 */
#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/memfd_package_loader.h"
#include "shell/package_entry.h"
#include "runtime/recording_services.h"
#include "runtime/runtime.h"
#include "tests/packages/sample_marker.h"

namespace {

using packages_test::SampleMarker;

// Lines of /proc/self/maps that map a memory file of the loader.
std::vector<std::string> memfd_mappings() {
    // A library has one line per mapped region, so a single load can add several; callers compare
    // counts by growth, not by an exact number.
    std::ifstream maps("/proc/self/maps");
    std::vector<std::string> found;
    for (std::string line; std::getline(maps, line);)
        if (line.find("/memfd:escape-level") != std::string::npos) found.push_back(line);
    return found;
}

// Bytes of the library that the dynamic loader maps: up to the end of its
// last loadable segment (what follows, such as debug data, is never mapped).
std::size_t loaded_part_size(const shell::Bytes& library) {
    // Copies the headers out, since a byte buffer promises no alignment for ELF structures. The
    // input must be a complete library: the offsets in it are used as they stand.
    ElfW(Ehdr) header;
    std::memcpy(&header, library.data(), sizeof header);
    std::size_t end = 0;
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        std::memcpy(&segment, library.data() + header.e_phoff + i * sizeof segment, sizeof segment);
        // The file size counts here, not the memory size, as zero-filled data takes no bytes in
        // the file. Segments ending at 0x1000 and 0x2500 give 0x2500.
        if (segment.p_type == PT_LOAD) end = std::max<std::size_t>(end, segment.p_offset + segment.p_filesz);
    }
    return end;
}

class MemfdLoader : public testing::Test {
protected:
    // The order matters: the runtime is built from the recording's services, so the recording
    // comes first and is destroyed after it.
    rt::RecordingServices recording;
    rt::Runtime runtime{std::make_shared<rt::AssetLibrary>(), recording.services()};
    rt::MemfdPackageLoader loader{shell::package_names()};
    std::vector<int> scored;
    rt::PackageHost host;

    MemfdLoader() {
        host.score = [this](int level) { scored.push_back(level); };
    }
};

TEST_F(MemfdLoader, RunsTheSamplePackageFromMemoryAndItsButtonScoresItsLevel) {
    SampleMarker marker;
    const auto before = memfd_mappings().size();
    auto loaded = loader.load(packages_test::sample_payload(), 5, host);
    ASSERT_TRUE(loaded.error.empty()) << loaded.error;
    ASSERT_TRUE(loaded.content);
    EXPECT_EQ(marker.loads(), 1);
    // The code is mapped from the memory file, not from a file on disk.
    EXPECT_GT(memfd_mappings().size(), before);

    runtime.stage().add_child(loaded.content);
    auto& button = loaded.content->child("finish_btn");
    auto bounds = button.visible_bounds();
    ASSERT_FALSE(bounds.empty());
    const double cx = bounds.x + bounds.w / 2, cy = bounds.y + bounds.h / 2;
    // The button must be the topmost target at its centre, or the tap below would go to something
    // else.
    EXPECT_EQ(runtime.hit_test(cx, cy), &button);
    EXPECT_TRUE(scored.empty());
    runtime.tap(cx, cy);
    EXPECT_EQ(scored, std::vector<int>{5});
}

TEST_F(MemfdLoader, EveryLoadRunsAFreshCopyForItsOwnLevel) {
    SampleMarker marker;
    auto first = loader.load(packages_test::sample_payload(), 7, host);
    auto second = loader.load(packages_test::sample_payload(), 9, host);
    ASSERT_TRUE(first.content) << first.error;
    ASSERT_TRUE(second.content) << second.error;
    EXPECT_NE(first.content, second.content);
    // Each start of the code appends one line, so a second load that shared the first copy would
    // leave this at 1.
    EXPECT_EQ(marker.loads(), 2);

    runtime.stage().add_child(second.content);
    auto b = second.content->child("finish_btn").visible_bounds();
    runtime.tap(b.x + b.w / 2, b.y + b.h / 2);
    EXPECT_EQ(scored, std::vector<int>{9});
}

TEST_F(MemfdLoader, WhatIsNoPackageFailsWithAReason) {
    struct Case {
        const char* name;
        shell::Bytes payload;
    } cases[] = {
        {"empty", {}},
        {"not a library", shell::Bytes(5000, 0xcc)},
        {"library cut inside its loaded segments", [] {
             auto b = packages_test::sample_payload();
             // Half of the loaded part, not of the file: with 20 KB loaded out of 100 KB, half the
             // file would still hold each segment whole.
             b.resize(loaded_part_size(b) / 2);
             return b;
         }()},
        {"library without the entry point", packages_test::read_bytes(ESCAPE_NO_ENTRY_PACKAGE)},
        {"entry point that throws", packages_test::read_bytes(ESCAPE_THROWING_PACKAGE)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto loaded = loader.load(c.payload, 5, host);
        EXPECT_FALSE(loaded.content);
        EXPECT_FALSE(loaded.error.empty());
    }
    // Checked after the loop, so it covers the throwing entry point too: no failed load may have
    // called the host.
    EXPECT_TRUE(scored.empty());
}

}  // namespace
