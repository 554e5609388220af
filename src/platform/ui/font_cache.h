#pragma once

// DejaVu Sans through SDL2_ttf, one texture per glyph and pixel size, made the first time the
// glyph is drawn: changing a label's text renders nothing new once its glyphs are known.

#include "platform/core/vec.h"
#include "platform/render/color.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

class FontCache {
public:
    explicit FontCache(SDL_Renderer* renderer);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    bool available() const { return ready_; }
    // Width and height in pixels of one line of `text`.
    Vec2 Measure(std::string_view text, int pixelSize, bool bold);
    void Draw(std::string_view text, int pixelSize, bool bold, Vec2 topLeft, Color color);

private:
    struct Glyph {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int advance = 0;
        bool made = false;
    };
    struct Face {
        TTF_Font* font = nullptr;
        int height = 0;
        std::array<Glyph, 128> ascii{};
        std::unordered_map<char32_t, Glyph> others;
    };
    Face* FaceFor(int pixelSize, bool bold);
    Glyph& GlyphFor(Face& face, char32_t code);

    SDL_Renderer* renderer_;
    bool ready_ = false;
    std::map<std::pair<int, bool>, Face> faces_;
};

// The next code point of UTF-8 `text` from `at`, which it moves past it.
char32_t NextCodePoint(std::string_view text, size_t& at);

} // namespace engine
