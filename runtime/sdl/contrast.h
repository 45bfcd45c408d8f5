#pragma once

namespace rt::sdl {

// How far apart two colours read, as the WCAG 2 guidelines measure it.
// Colours are sRGB, 0xRRGGBB.

// Relative luminance: 0 for black, 1 for white.
double relative_luminance(unsigned rgb);
// Contrast ratio, in either order: 1 for equal colours, 21 for black on white.
double contrast_ratio(unsigned a, unsigned b);
// Black or white, whichever contrasts more with a fill of that colour. One of
// the two reaches at least 4.58:1 on any fill, above the 4.5:1 that text needs.
unsigned readable_on(unsigned fill);

}  // namespace rt::sdl
