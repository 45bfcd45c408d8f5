/*
 * Keeps rendered texts under their string, size and colour, and drops those that a whole frame did
 * not ask for. get renders on a miss and marks the entry as used; end_frame clears the marks and
 * destroys the entries that had none, so it belongs after a frame's drawing. Fonts are opened once
 * per size and stay open until the destructor. The renderer has to outlive the cache, because the
 * textures belong to it.
 */
#include "runtime/sdl/text_cache.h"

#include <algorithm>

namespace rt::sdl {

TextCache::TextCache(SDL_Renderer* renderer, std::string font_file)
    : renderer_(renderer), font_file_(std::move(font_file)) {
    if (!TTF_WasInit()) TTF_Init();
}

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
    // A failed open is stored as null too, so the same size is not tried again.
    fonts_[pixel_size] = f;
    return f;
}

const TextCache::Texture& TextCache::get(const std::string& text, int pixel_size, unsigned color) {
    // Clamped before the key is built, so sizes 400 and 900 share one entry.
    pixel_size = std::clamp(pixel_size, 1, 400);
    Key key{text, pixel_size, color};
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        Entry e;
        TTF_Font* f = text.empty() ? nullptr : font(pixel_size);
        if (f) {
            SDL_Color c{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color), 255};
            // Wrap length 0: lines break only at '\n'.
            if (SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), c, 0)) {
                e.tex.texture = SDL_CreateTextureFromSurface(renderer_, s);
                e.tex.w = s->w;
                e.tex.h = s->h;
                SDL_FreeSurface(s);
                if (e.tex.texture) SDL_SetTextureBlendMode(e.tex.texture, SDL_BLENDMODE_BLEND);
            }
        }
        // Empty and failed texts are stored with a null texture, which saves a new attempt in
        // every frame.
        it = texts_.emplace(std::move(key), e).first;
    }
    it->second.used = true;
    // std::map does not move its nodes, so this reference survives later calls of get.
    return it->second.tex;
}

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
