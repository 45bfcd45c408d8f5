#pragma once

#include <string>

namespace rt::sdl {

// The font the renderer draws every text with.
inline constexpr const char* default_font_family = "DejaVu Sans";

// The file of the installed font that fontconfig matches best for `family`.
// Returns an empty path and says why in `error` when fontconfig knows no
// font file at all (no font package installed).
std::string find_font_file(const std::string& family, std::string& error);

}  // namespace rt::sdl
