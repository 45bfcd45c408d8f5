#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

namespace rt::sdl {

// Texts rendered into textures of one renderer, with the fonts they need.
// A still screen shows the same texts frame after frame, so each texture is
// kept for as long as some frame keeps asking for it.
class TextCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;  // null for an empty text
        int w = 0, h = 0;
    };

    // `font_file` must be readable by SDL_ttf (see find_font_file).
    TextCache(SDL_Renderer* renderer, std::string font_file);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // False, with the reason in `error`, when the font file cannot be opened.
    bool usable(std::string& error);

    // The text rendered at `pixel_size` in colour 0xRRGGBB; lines break at
    // '\n'. The texture stays valid until the next end_frame at least.
    const Texture& get(const std::string& text, int pixel_size, unsigned color);
    // Frees the textures no draw has asked for since the previous call.
    void end_frame();

private:
    TTF_Font* font(int pixel_size);

    using Key = std::tuple<std::string, int, unsigned>;
    struct Entry {
        Texture tex;
        bool used = false;
    };
    SDL_Renderer* renderer_;
    std::string font_file_;
    std::map<int, TTF_Font*> fonts_;
    std::map<Key, Entry> texts_;
};

}  // namespace rt::sdl
