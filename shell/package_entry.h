#pragma once

#include <type_traits>

#include "runtime/package_entry.h"

// The entry point every level package of this game exports (see
// runtime/package_entry.h for what it does).
extern "C" __attribute__((visibility("default"))) void escape_package_main(const rt::PackageHost* host, int level,
                                                                          rt::ClipPtr* content);
static_assert(std::is_same_v<decltype(&escape_package_main), rt::PackageEntry>);

namespace shell {

// What the package loader looks for in this game's level packages.
inline rt::PackageNames package_names() { return {"escape_package_main", "escape-level"}; }

}  // namespace shell
