/*
 * Renders texts to SDL textures and keeps them from frame to frame, keyed by text, size, colour
 * and wrap width. A lookup that misses opens the font at the needed size, breaks and shrinks the
 * text if a wrap width is given, and stores the result. Every lookup marks its entry as used, and
 * end_frame drops the entries left unmarked, so it should be called once per frame.
 */
#include "runtime/sdl/text_cache.h"

#include <algorithm>
#include <vector>

namespace rt::sdl {

TextCache::TextCache(SDL_Renderer* renderer, std::string font_file)
    : renderer_(renderer), font_file_(std::move(font_file)) {
    if (!TTF_WasInit()) TTF_Init();
}

// The textures belong to renderer_, so the cache must be destroyed before the renderer is.
TextCache::~TextCache() {
    for (auto& [key, e] : texts_)
        if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
    for (auto& [size, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

bool TextCache::usable(std::string& error) {
    if (font(16)) return true;
    error = "cannot open font file " + font_file_ + ": " + TTF_GetError();
    return false;
}

TTF_Font* TextCache::font(int pixel_size) {
    auto it = fonts_.find(pixel_size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(font_file_.c_str(), pixel_size);
    // Only centred texts (captions, centred fields) have several lines.
    if (f) TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
    // A failed open is stored as null too, so the same size is not tried again.
    fonts_[pixel_size] = f;
    return f;
}

int TextCache::width(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    return text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0 ? 0 : w;
}

namespace {
// The parts of `text` between `separator`s, empty ones left out.
std::vector<std::string> split(const std::string& text, char separator, bool keep_empty) {
    std::vector<std::string> parts;
    // With keep_empty, "a\n\nb" gives "a", "" and "b", and an empty text still gives one empty
    // part.
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = std::min(text.find(separator, at), text.size());
        if (keep_empty || end > at) parts.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}
}  // namespace

// Fills each line with as many words as fit and joins them with single spaces. With a limit of
// 100, a space of 5 and words of 40, 50 and 30, the first two share a line of 95 and the third
// starts a new one. A word wider than the limit gets a line to itself; widest_word tells the
// caller about it.
std::string TextCache::break_lines(TTF_Font* font, const std::string& text, int wrap_px, int& widest_word) {
    std::string out;
    widest_word = 0;
    for (const std::string& paragraph : split(text, '\n', true)) {
        std::string line;
        for (const std::string& word : split(paragraph, ' ', false)) {
            widest_word = std::max(widest_word, width(font, word));
            std::string longer = line.empty() ? word : line + ' ' + word;
            if (line.empty() || width(font, longer) <= wrap_px) {
                line = std::move(longer);
            } else {
                out += line + '\n';
                line = word;
            }
        }
        out += line + '\n';
    }
    // There is at least one paragraph, so out is never empty here.
    out.pop_back();  // the last paragraph's line break
    return out;
}

const TextCache::Texture& TextCache::get(const std::string& text, int pixel_size, unsigned color) {
    return get_wrapped(text, pixel_size, color, 0);
}

const TextCache::Texture& TextCache::get_wrapped(const std::string& text, int pixel_size, unsigned color, int wrap_px) {
    pixel_size = std::clamp(pixel_size, 1, 400);
    wrap_px = std::max(wrap_px, 0);
    // The key holds the requested size, not the shrunk one, so the next request for this caption
    // finds the entry without measuring again.
    Key key{text, pixel_size, color, wrap_px};
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        Entry e;
        int size = pixel_size;
        std::string lines = text;
        TTF_Font* f = text.empty() ? nullptr : font(size);
        for (int widest = 0; f && wrap_px > 0; f = font(size)) {
            lines = break_lines(f, text, wrap_px, widest);
            if (widest <= wrap_px || size == 6) break;
            // A word of 150 against a limit of 100 takes size 20 to 13. Lines are then broken and
            // measured anew, as glyph widths need not scale exactly, until the widest word fits or
            // the size is 6.
            size = std::max(6, std::min(size - 1, size * wrap_px / widest));
        }
        e.tex.pixel_size = size;
        if (f) {
            SDL_Color c{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color), 255};
            // With a wrap length of 0, lines break only at '\n' and the
            // texture is as wide as the widest line.
            if (SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, lines.c_str(), c, 0)) {
                e.tex.texture = SDL_CreateTextureFromSurface(renderer_, s);
                e.tex.w = s->w;
                e.tex.h = s->h;
                SDL_FreeSurface(s);
                if (e.tex.texture) SDL_SetTextureBlendMode(e.tex.texture, SDL_BLENDMODE_BLEND);
            }
        }
        // An empty text or a failed render is stored as well, so it is not attempted again while
        // it stays in use.
        it = texts_.emplace(std::move(key), e).first;
    }
    it->second.used = true;
    return it->second.tex;
}

// An entry survives the first call after its last use, which clears its mark, and is destroyed by
// the second. References from get and get_wrapped must not be kept beyond that.
void TextCache::end_frame() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
            it = texts_.erase(it);
        }
    }
}

}  // namespace rt::sdl
