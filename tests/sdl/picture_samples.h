#pragma once

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/runtime.h"
#include "tests/sdl/png_pixels.h"

// Checks a stage-sized shot against the display tree without a golden
// image: for every fully opaque clip with a picture, a point just inside
// the picture's lower right corner (away from captions and text, which sit
// at the centre and the top left) must show the picture's colour, wherever
// hit testing says that clip is the topmost one there.
struct PictureSamples {
    int checked = 0;
    std::vector<std::string> failures;

    PictureSamples(rt::Runtime& runtime, const PngPixels& png) { visit(runtime, runtime.stage(), png, 1); }

private:
    void visit(rt::Runtime& runtime, rt::Clip& clip, const PngPixels& png, double alpha) {
        if (!clip.visible) return;
        alpha *= clip.alpha;
        if (const rt::Picture* p = clip.picture(); p && alpha >= 1 && p->w >= 8 && p->h >= 8) {
            double x = clip.stage_x() + p->x + p->w - 3, y = clip.stage_y() + p->y + p->h - 3;
            int px = static_cast<int>(x), py = static_cast<int>(y);
            if (runtime.hit_test(x, y) == &clip && px >= 0 && py >= 0 && px < png.w && py < png.h) {
                ++checked;
                if (!near_color(png.at(px, py), p->color)) {
                    std::ostringstream out;
                    out << clip.name() << " (" << clip.class_name() << ") at " << px << "," << py << ": " << std::hex
                        << png.at(px, py) << " instead of " << p->color;
                    failures.push_back(out.str());
                }
            }
        }
        for (const auto& child : clip.children()) visit(runtime, *child, png, alpha);
    }
};
