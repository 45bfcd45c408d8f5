#pragma once

#include <utility>

#include "runtime/package_entry.h"
#include "runtime/services.h"

namespace rt {

// Runs a verified level package from memory: the payload goes into an
// anonymous memory file (memfd) that is sealed against any further change,
// and the dynamic loader opens it by its /proc/self/fd path. No file on disk
// ever holds the code, so nothing can swap it between check and load.
//
// A loaded package stays loaded for the life of the process (its clips may
// be on the stage at any time), and its memory file stays open with it: a
// closed descriptor number could be given to a later package, and the
// dynamic loader would then hand back the earlier library of the same path.
class MemfdPackageLoader : public PackageLoader {
public:
    // `names`: the entry point to call and the memory files' name prefix.
    explicit MemfdPackageLoader(PackageNames names) : names_(std::move(names)) {}

    LoadedPackage load(const std::vector<std::uint8_t>& payload, int level, const PackageHost& host) override;

private:
    PackageNames names_;
};

}  // namespace rt
