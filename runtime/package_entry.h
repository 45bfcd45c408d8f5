#pragma once

#include <string>

#include "runtime/clip.h"
#include "runtime/services.h"

// The one entry point a level package exports. The package is a shared
// library built against the runtime's headers; it links none of the
// runtime's code but uses the copy in the game's executable, which exports
// its symbols for that.
//
// The loader calls it once, right after loading, with the level the package
// was fetched for and the shell members a remote level may use. The host is
// valid only during the call: a package that wants its members later copies
// what it needs. The entry point stores the package's content clip in
// *content; leaving it empty, or throwing, makes the load fail.
//
// The game names the entry point (and declares it extern "C" with default
// visibility for its packages); the loader is told that name.

namespace rt {

using PackageEntry = void (*)(const PackageHost* host, int level, ClipPtr* content);

// The names a package loader uses for one game's packages.
struct PackageNames {
    std::string entry_symbol;        // the exported entry point (a PackageEntry)
    std::string memory_file_prefix;  // a loaded package's memory file: prefix + level number
};

}  // namespace rt
