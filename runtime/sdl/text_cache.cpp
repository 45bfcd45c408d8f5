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
    // Only centred texts (captions, centred fields) have several lines.
    if (f) TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
    fonts_[pixel_size] = f;
    return f;
}

int TextCache::widest_word(const std::string& text, int pixel_size) {
    TTF_Font* f = font(pixel_size);
    int widest = 0;
    for (std::size_t at = 0; f && at < text.size();) {
        std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
        int w = 0, h = 0;
        if (end > at && TTF_SizeUTF8(f, text.substr(at, end - at).c_str(), &w, &h) == 0) widest = std::max(widest, w);
        at = end + 1;
    }
    return widest;
}

const TextCache::Texture& TextCache::get(const std::string& text, int pixel_size, unsigned color) {
    return get_wrapped(text, pixel_size, color, 0);
}

const TextCache::Texture& TextCache::get_wrapped(const std::string& text, int pixel_size, unsigned color, int wrap_px) {
    pixel_size = std::clamp(pixel_size, 1, 400);
    wrap_px = std::max(wrap_px, 0);
    Key key{text, pixel_size, color, wrap_px};
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        Entry e;
        int size = pixel_size;
        if (wrap_px > 0)
            for (int widest; size > 6 && (widest = widest_word(text, size)) > wrap_px;)
                size = std::max(6, std::min(size - 1, size * wrap_px / widest));
        e.tex.pixel_size = size;
        TTF_Font* f = text.empty() ? nullptr : font(size);
        if (f) {
            SDL_Color c{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color), 255};
            // With a wrap length of 0, lines break only at '\n'.
            if (SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), c, static_cast<Uint32>(wrap_px))) {
                e.tex.texture = SDL_CreateTextureFromSurface(renderer_, s);
                e.tex.w = s->w;
                e.tex.h = s->h;
                SDL_FreeSurface(s);
                if (e.tex.texture) SDL_SetTextureBlendMode(e.tex.texture, SDL_BLENDMODE_BLEND);
            }
        }
        it = texts_.emplace(std::move(key), e).first;
    }
    it->second.used = true;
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
