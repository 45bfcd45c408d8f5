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
        int pixel_size = 0;  // what the text was rendered at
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
    // The same, its lines also broken at the spaces that keep each line within
    // `wrap_px` (each line centred under the one before). Where a word alone
    // is wider, the whole text is rendered smaller (down to 6 pixels) so that
    // the word fits rather than breaking it.
    const Texture& get_wrapped(const std::string& text, int pixel_size, unsigned color, int wrap_px);
    // Frees the textures no draw has asked for since the previous call.
    void end_frame();

private:
    TTF_Font* font(int pixel_size);
    static int width(TTF_Font* font, const std::string& text);
    // The text with its lines broken at '\n' and at the spaces that keep each
    // within wrap_px; `widest_word` is set to the width of its widest word.
    static std::string break_lines(TTF_Font* font, const std::string& text, int wrap_px, int& widest_word);

    using Key = std::tuple<std::string, int, unsigned, int>;  // text, size, colour, wrap (0: none)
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
