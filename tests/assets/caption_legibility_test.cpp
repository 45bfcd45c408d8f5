// Every placeholder caption and text field of the game's assets reads: it
// fits its box at a size a player can read, and its colour contrasts with
// the fill it stands on by at least 4.5:1, the WCAG 2 ratio for text.
//
// The smallest readable size is 14 stage units, 14 pixels in a 1280 by 720
// window. The advert banner is the platforms' standard 320 by 50 and takes
// 320 by 50 stage units, so a stage unit is about a density-independent
// pixel, and 14 of them are above the 12 that platform guidelines give for
// their smallest text. Captions are drawn at caption_size, so none may need
// to shrink to fit.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/sdl/contrast.h"
#include "shell/level_numbers.h"
#include "tests/assets/text_boxes.h"

namespace {

using asset_test::overlap;

constexpr double min_text_size = 14;
static_assert(rt::sdl::caption_size >= min_text_size);
constexpr double min_contrast = 4.5;

std::vector<std::string> asset_files() {
    std::vector<std::string> files;
    for (int n = 1; n <= shell::last_local_level; ++n) files.push_back("level" + std::to_string(n));
    files.push_back("shell");  // the main timeline
    return files;
}

// One channel-wise blend of `top` at `alpha` over `under`, as the renderer blends.
unsigned mix(unsigned top, unsigned under, double alpha) {
    unsigned out = 0;
    for (int shift : {16, 8, 0}) {
        double c = ((top >> shift) & 0xff) * alpha + ((under >> shift) & 0xff) * (1 - alpha);
        out |= static_cast<unsigned>(std::lround(c)) << shift;
    }
    return out;
}

// The contrast of text on a fill, both drawn at `alpha`: a translucent clip
// may lie over anything, so over black and over white, the ends of what can
// lie beneath, the lesser of the two.
double drawn_contrast(unsigned text, unsigned fill, double alpha) {
    if (alpha >= 1) return rt::sdl::contrast_ratio(text, fill);
    double least = std::numeric_limits<double>::infinity();
    for (unsigned under : {0x000000u, 0xffffffu}) {
        unsigned f = mix(fill, under, alpha);
        least = std::min(least, rt::sdl::contrast_ratio(mix(text, f, alpha), f));
    }
    return least;
}

std::string frames_of(const rt::Picture& p) {
    return p.frames.first == p.frames.last ? "frame " + std::to_string(p.frames.first)
                                           : "frames " + std::to_string(p.frames.first) + "-" + std::to_string(p.frames.last);
}

std::string hex(unsigned c) {
    char s[8];
    std::snprintf(s, sizeof s, "#%06x", c);
    return s;
}

class AssetText : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ASSERT_EQ(canvas.error, "");
        library.load_file(std::string(ESCAPE_SOURCE_DIR) + "/assets/" + GetParam() + ".json");
        find_least_alphas();
    }

    // The least alpha each symbol is drawn at: the product of the placements'
    // alphas from a symbol placed nowhere (a timeline). A clip placed at
    // alpha 0 is a hotspot that shows nothing or one that the level's code
    // makes opaque once it is earned: its texts are held to their opaque look.
    void find_least_alphas() {
        std::map<std::string, int> placements;
        for (const rt::Symbol* s : library.symbols())
            for (const auto& c : s->children) ++placements[c.symbol];
        for (const rt::Symbol* s : library.symbols())
            if (!placements.count(s->name)) least_alpha[s->name] = 1;
        for (bool changed = true; changed;) {
            changed = false;
            for (const rt::Symbol* s : library.symbols()) {
                auto it = least_alpha.find(s->name);
                if (it == least_alpha.end()) continue;
                for (const auto& c : s->children) {
                    double a = it->second * (c.alpha > 0 ? std::min(c.alpha, 1.0) : 1.0);
                    auto [at, added] = least_alpha.emplace(c.symbol, a);
                    if (added || a < at->second - 1e-9) {
                        at->second = a;
                        changed = true;
                    }
                }
            }
        }
    }

    double alpha_of(const rt::Symbol& s) const {
        auto it = least_alpha.find(s.name);
        return it == least_alpha.end() ? 1 : it->second;
    }

    // The pictures a text field placed as `parent`'s child `index` stands on:
    // those of the last sibling below it whose picture holds the field's
    // text, else the parent's own on the frames the field stands on. Each
    // with the position of its clip in the parent.
    struct Under {
        const rt::Picture* picture;
        double x, y;
    };
    std::vector<Under> under_text(const rt::Symbol& parent, std::size_t index, const rt::Rect& text) const {
        auto holds = [&](const rt::Picture& p, double x, double y) {
            return rt::Rect{x + p.x, y + p.y, p.w, p.h}.contains(text.x + text.w / 2, text.y + text.h / 2);
        };
        std::vector<Under> out;
        for (std::size_t i = index; i-- > 0 && out.empty();) {
            const rt::Placement& sibling = parent.children[i];
            if (const rt::Symbol* s = library.find(sibling.symbol))
                for (const auto& p : s->pictures)
                    if (holds(p, sibling.x, sibling.y)) out.push_back({&p, sibling.x, sibling.y});
        }
        if (!out.empty()) return out;
        const rt::Placement& field = parent.children[index];
        for (const auto& p : parent.pictures) {
            bool together = false;
            for (int f = p.frames.first; f <= p.frames.last && !together; ++f)
                together = field.range_index(f, parent.frames) >= 0;
            if (together && holds(p, 0, 0)) out.push_back({&p, 0, 0});
        }
        return out;
    }

    rt::AssetLibrary library;
    CaptionCanvas canvas;
    std::map<std::string, double> least_alpha;
};

TEST_P(AssetText, EveryCaptionFitsItsPictureAtTheReadableSize) {
    int checked = 0;
    for (const rt::Symbol* s : library.symbols()) {
        for (const auto& p : s->pictures) {
            if (p.caption.empty()) continue;
            ++checked;
            auto placed = asset_test::place_caption(canvas, p, 0, 0, 0);
            if (placed.pixel_size < rt::sdl::caption_size || placed.box.h > p.h)
                ADD_FAILURE() << s->name << " " << frames_of(p) << ": caption \"" << p.caption << "\" needs "
                              << (placed.pixel_size < rt::sdl::caption_size ? "a smaller size than " : "more height at ")
                              << rt::sdl::caption_size << " in its " << p.w << "x" << p.h << " box ("
                              << placed.box.w << "x" << placed.box.h << " at " << placed.pixel_size << ")";
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_P(AssetText, EveryCaptionContrastsWithItsFill) {
    int checked = 0;
    for (const rt::Symbol* s : library.symbols()) {
        for (const auto& p : s->pictures) {
            if (p.caption.empty()) continue;
            ++checked;
            double ratio = drawn_contrast(rt::sdl::readable_on(p.color), p.color, alpha_of(*s));
            if (ratio < min_contrast)
                ADD_FAILURE() << s->name << " " << frames_of(p) << ": caption \"" << p.caption << "\" on "
                              << hex(p.color) << " at alpha " << alpha_of(*s) << " contrasts " << ratio << ":1";
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_P(AssetText, EveryTextFieldReadsOnWhatItStandsOnAndKeepsClearOfItsCaption) {
    int checked = 0;
    for (const rt::Symbol* parent : library.symbols()) {
        for (std::size_t i = 0; i < parent->children.size(); ++i) {
            const rt::Placement& c = parent->children[i];
            const rt::Symbol* field = library.find(c.symbol);
            if (!field || !field->text) continue;
            ++checked;
            const rt::TextSpec& spec = *field->text;
            const std::string where = parent->name + " child '" + c.name + "' (" + field->name + ")";
            EXPECT_GE(spec.size, min_text_size) << where;
            rt::Rect text = asset_test::text_field_box(canvas, *field, c.x, c.y);
            if (spec.align == rt::TextAlign::center) {
                // A centred field's box is its own picture.
                const rt::Picture& box = field->pictures.front();
                EXPECT_LE(text.w, box.w) << where << ": \"" << asset_test::shown_text(spec) << "\" is wider than its box";
                EXPECT_LE(text.h, box.h) << where << ": \"" << asset_test::shown_text(spec) << "\" is taller than its box";
                EXPECT_GE(drawn_contrast(spec.color, box.color, alpha_of(*field)), min_contrast)
                    << where << ": " << hex(spec.color) << " on its box's " << hex(box.color);
                continue;
            }
            std::vector<Under> under = under_text(*parent, i, text);
            if (under.empty()) ADD_FAILURE() << where << ": no picture beneath its text to read it on";
            for (const Under& u : under) {
                double ratio = drawn_contrast(spec.color, u.picture->color, alpha_of(*field));
                EXPECT_GE(ratio, min_contrast) << where << ": " << hex(spec.color) << " on " << hex(u.picture->color);
                if (u.picture->caption.empty()) continue;
                rt::Rect caption = asset_test::place_caption(canvas, *u.picture, u.x, u.y, 0).box;
                EXPECT_FALSE(overlap(text, caption)) << where << ": its text, " << asset_test::describe(text)
                                                     << ", lies on the caption \"" << u.picture->caption << "\" ("
                                                     << frames_of(*u.picture) << "), " << asset_test::describe(caption);
            }
        }
    }
    // Every asset file but the main timeline's has a level's fields.
    if (GetParam() != "shell") {
        EXPECT_GT(checked, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, AssetText, ::testing::ValuesIn(asset_files()),
                         [](const auto& info) { return info.param; });

}  // namespace
