#pragma once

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
extern "C" __attribute__((visibility("default"))) void escape_package_main(const rt::PackageHost* host, int level,
                                                                          rt::ClipPtr* content);

namespace rt {
inline constexpr const char* package_entry_symbol = "escape_package_main";
using PackageEntry = decltype(&escape_package_main);
}  // namespace rt
