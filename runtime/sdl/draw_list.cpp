#include "runtime/sdl/draw_list.h"

#include <algorithm>

namespace rt::sdl {

namespace {

// The part of `r` on the output; empty (w or h 0) when none is.
SDL_Rect on_output(const SDL_Rect& r, int out_w, int out_h) {
    SDL_Rect out{0, 0, out_w, out_h}, part{0, 0, 0, 0};
    SDL_IntersectRect(&r, &out, &part);
    return part;
}

// Appends to `out` the parts of `r` outside `cut`: at most four rectangles.
void subtract(const SDL_Rect& r, const SDL_Rect& cut, std::vector<SDL_Rect>& out) {
    const int r_right = r.x + r.w, r_bottom = r.y + r.h;
    const int c_right = cut.x + cut.w, c_bottom = cut.y + cut.h;
    if (cut.x >= r_right || c_right <= r.x || cut.y >= r_bottom || c_bottom <= r.y) {
        out.push_back(r);
        return;
    }
    const int top = std::max(r.y, cut.y), bottom = std::min(r_bottom, c_bottom);
    if (cut.y > r.y) out.push_back({r.x, r.y, r.w, cut.y - r.y});
    if (c_bottom < r_bottom) out.push_back({r.x, c_bottom, r.w, r_bottom - c_bottom});
    if (cut.x > r.x) out.push_back({r.x, top, cut.x - r.x, bottom - top});
    if (c_right < r_right) out.push_back({c_right, top, r_right - c_right, bottom - top});
}

// SDL fills an opaque rectangle with streaming stores, 64 bytes at a time
// from the first 16-byte boundary of each row, and plain stores for the
// rest. Streaming stores that cover only part of a cache line are many times
// slower than whole ones, so a wide rectangle is cut at 16-pixel (64-byte)
// columns: a middle whose rows are whole cache lines, and edges too narrow
// for the streaming path. Same pixels, a third of the time on a hub.
constexpr int line_pixels = 16;

void append_line_aligned(const SDL_Rect& r, std::vector<SDL_Rect>& out) {
    const int right = r.x + r.w;
    const int from = (r.x + line_pixels - 1) / line_pixels * line_pixels, to = right / line_pixels * line_pixels;
    if (to - from < 2 * line_pixels) {
        out.push_back(r);
        return;
    }
    if (from > r.x) out.push_back({r.x, r.y, from - r.x, r.h});
    out.push_back({from, r.y, to - from, r.h});
    if (right > to) out.push_back({to, r.y, right - to, r.h});
}

}  // namespace

void DrawList::fill(const SDL_Rect& r, SDL_Color color) {
    if (r.w > 0 && r.h > 0 && color.a > 0) ops_.push_back(Op{r, color, nullptr});
}

void DrawList::blit(SDL_Texture* texture, const SDL_Rect& dst, Uint8 alpha) {
    if (texture && dst.w > 0 && dst.h > 0 && alpha > 0) ops_.push_back(Op{dst, SDL_Color{0, 0, 0, alpha}, texture});
}

void DrawList::find_shown_parts(int out_w, int out_h) {
    parts_.clear();
    first_part_.assign(ops_.size() + 1, 0);
    covers_.clear();
    // Walking back from the last operation, the opaque fills met so far are
    // the ones drawn over the operation at hand. Parts are collected in
    // reverse and turned round at the end (one operation's parts do not
    // overlap, so their own order does not matter).
    for (std::size_t i = ops_.size(); i-- > 0;) {
        const Op& op = ops_[i];
        SDL_Rect part = on_output(op.rect, out_w, out_h);
        if (part.w <= 0 || part.h <= 0) continue;
        pieces_.assign(1, part);
        for (const SDL_Rect& cover : covers_) {
            scratch_.clear();
            for (const SDL_Rect& p : pieces_) subtract(p, cover, scratch_);
            pieces_.swap(scratch_);
            if (pieces_.empty()) break;
        }
        if (pieces_.empty()) continue;
        const std::size_t before = parts_.size();
        if (op.texture) {
            // A text is drawn whole: its blend is not split into pieces.
            parts_.push_back(op.rect);
        } else if (op.color.a == 255) {
            for (const SDL_Rect& p : pieces_) append_line_aligned(p, parts_);
            covers_.push_back(part);
        } else {
            parts_.insert(parts_.end(), pieces_.begin(), pieces_.end());
        }
        first_part_[i + 1] = parts_.size() - before;  // a count until the sums below
    }
    std::reverse(parts_.begin(), parts_.end());
    for (std::size_t i = 0; i < ops_.size(); ++i) first_part_[i + 1] += first_part_[i];
}

void DrawList::play(SDL_Renderer* renderer, int out_w, int out_h, DrawMode mode) {
    const bool fast = mode == DrawMode::fast;
    if (fast) find_shown_parts(out_w, out_h);
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        const Op& op = ops_[i];
        const SDL_Rect* rects = &op.rect;
        int count = 1;
        if (fast) {
            rects = parts_.data() + first_part_[i];
            count = static_cast<int>(first_part_[i + 1] - first_part_[i]);
            if (count == 0) continue;
        }
        if (op.texture) {
            SDL_SetTextureAlphaMod(op.texture, op.color.a);
            SDL_RenderCopy(renderer, op.texture, nullptr, &op.rect);
        } else {
            bool copy = fast && op.color.a == 255;
            SDL_SetRenderDrawBlendMode(renderer, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, op.color.r, op.color.g, op.color.b, op.color.a);
            SDL_RenderFillRects(renderer, rects, count);
        }
    }
}

}  // namespace rt::sdl
