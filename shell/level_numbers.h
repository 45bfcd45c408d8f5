#pragma once

// The game's level numbers, stated once. The shell, the tests and the build
// read them from here: the top-level CMakeLists.txt reads last_local_level
// from this file, so keep its line in this form.

namespace shell {

// Levels 1 to 16; per-level arrays are indexed by level number (index 0 unused).
inline constexpr int level_count = 16;
// Levels 1 to last_local_level are built in (levels/level1/ ...); the rest,
// to level_count, are fetched as packages.
inline constexpr int last_local_level = 4;

inline constexpr bool is_remote_level(int n) { return n > last_local_level && n <= level_count; }

}  // namespace shell
