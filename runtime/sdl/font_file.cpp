/*
 * Turns a family name into the path of a font file, using a fontconfig configuration that is
 * loaded and destroyed within the one call, and accepts the match only if it is a regular file on
 * disk.
 */
#include "runtime/sdl/font_file.h"

#include <filesystem>

#include <fontconfig/fontconfig.h>

namespace rt::sdl {

std::string find_font_file(const std::string& family, std::string& error) {
    std::string found;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        error = "fontconfig could not be initialised";
        return found;
    }
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (match) {
        FcChar8* file = nullptr;
        // The string belongs to the match pattern, so it is copied into `found` before the pattern
        // is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) found = reinterpret_cast<char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);

    std::error_code ec;
    if (found.empty() || !std::filesystem::is_regular_file(found, ec)) {
        error = "no font found for \"" + family + "\" (install fonts-dejavu-core)";
        found.clear();
    }
    return found;
}

}  // namespace rt::sdl
