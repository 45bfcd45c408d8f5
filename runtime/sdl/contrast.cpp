/*
 * Turns each colour into one luminance, compares two as a ratio and picks black or white text by
 * it.
 */
#include "runtime/sdl/contrast.h"

#include <algorithm>
#include <cmath>

namespace rt::sdl {

namespace {
// An sRGB channel (0..255) as linear light (0..1).
double linear(unsigned channel) {
    double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
}  // namespace

double relative_luminance(unsigned rgb) {
    return 0.2126 * linear((rgb >> 16) & 0xff) + 0.7152 * linear((rgb >> 8) & 0xff) + 0.0722 * linear(rgb & 0xff);
}

double contrast_ratio(unsigned a, unsigned b) {
    double la = relative_luminance(a), lb = relative_luminance(b);
    // The 0.05 also keeps a black colour from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

unsigned readable_on(unsigned fill) {
    // For 0x808080 black gives about 5.3 and white 3.9, so black; a tie also goes to black.
    return contrast_ratio(0x000000, fill) >= contrast_ratio(0xffffff, fill) ? 0x000000 : 0xffffff;
}

}  // namespace rt::sdl
