/*
 * Walks the clip tree twice over by the same rules: draw_clip queues what is visible on the
 * Painter, and add_clip_look hashes what that drawing depends on. Both start at the stage with
 * alpha 1 and pass the multiplied alpha down. Whatever draw_clip comes to depend on must be added
 * to the hash too, or a change could be taken for a still screen.
 */
#include "runtime/sdl/stage_renderer.h"

#include <algorithm>

#include "runtime/sdl/contrast.h"

namespace rt::sdl {

namespace {

// Stage units by which the glow's outline stands off the clip's bounds.
constexpr double glow_margin = 2;

// A glow lightened towards white, as a soft halo would look.
unsigned lighter(unsigned color) {
    unsigned out = 0;
    for (int shift : {16, 8, 0}) {
        unsigned c = (color >> shift) & 0xff;
        // Each channel goes halfway to 255, rounded down: 0x204080 becomes 0x8f9fbf.
        out |= ((c + 0xff) / 2) << shift;
    }
    return out;
}

void draw_clip(Painter& painter, const Clip& clip, double origin_x, double origin_y, double parent_alpha) {
    if (!clip.visible) return;
    double alpha = parent_alpha * std::clamp(clip.alpha, 0.0, 1.0);
    // Children inherit this product, so at 0 the whole subtree can be skipped.
    if (alpha <= 0) return;
    double x = origin_x + clip.x, y = origin_y + clip.y;

    if (const Picture* p = clip.picture()) {
        Rect r{x + p->x, y + p->y, p->w, p->h};
        painter.fill(r, p->color, alpha);
        painter.caption(p->caption, r, caption_size, readable_on(p->color), alpha);
    }
    if (clip.is_text_field()) {
        const Symbol* s = clip.symbol();
        TextSpec spec = s && s->text ? *s->text : TextSpec{};
        const Picture* box = clip.picture();
        if (spec.align == TextAlign::center && box) {
            Rect r{x + box->x, y + box->y, box->w, box->h};
            painter.text_centred(clip.text(), r, spec.size, spec.color, alpha);
        } else {
            // Without a box to centre in, the text starts at the clip's own origin, whatever its
            // alignment.
            painter.text_at(clip.text(), x, y, spec.size, spec.color, alpha);
        }
    }
    for (const auto& child : clip.children()) draw_clip(painter, *child, x, y, alpha);

    if (clip.glow) {
        // Drawn after the children so that they cannot cover it. The bounds are passed on without
        // x and y, so they are taken as stage coordinates.
        Rect b = clip.visible_bounds();
        if (!b.empty()) {
            Rect around{b.x - glow_margin, b.y - glow_margin, b.w + 2 * glow_margin, b.h + 2 * glow_margin};
            painter.outline(around, lighter(clip.glow->color), alpha, 3);
        }
    }
}

// Walks the tree as draw_clip does, skipping what it skips.
void add_clip_look(LookHash& hash, const Clip& clip, double parent_alpha) {
    if (!clip.visible) return;
    double alpha = parent_alpha * std::clamp(clip.alpha, 0.0, 1.0);
    if (alpha <= 0) return;
    // The clip's address makes a change of order among siblings change the hash. Pictures also
    // enter by address, which relies on a picture not being altered in place.
    hash.add(static_cast<const void*>(&clip)).add(clip.x).add(clip.y).add(alpha);
    hash.add(static_cast<const void*>(clip.picture()));
    if (clip.is_text_field()) hash.add(clip.text());
    if (clip.glow) hash.add(std::uint64_t{clip.glow->color});
    hash.add(static_cast<std::uint64_t>(clip.children().size()));
    for (const auto& child : clip.children()) add_clip_look(hash, *child, alpha);
}

}  // namespace

void add_stage_look(LookHash& hash, Stage& stage) { add_clip_look(hash, stage, 1); }

void draw_stage(Painter& painter, Stage& stage) { draw_clip(painter, stage, 0, 0, 1); }

}  // namespace rt::sdl
