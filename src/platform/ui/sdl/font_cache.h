#pragma once

// DejaVu Sans through SDL2_ttf. Each glyph of a pixel size is rendered the first time it is
// drawn, into that size's sheets of glyphs: changing a label's text renders nothing new once
// its glyphs are known, and a line's glyphs are copied from one texture, where a texture a
// glyph would cost a graphics driver a change of texture each. A line that stays the same for a
// while is also kept whole, in its colour, so it is drawn with one plain copy: SDL's software
// renderer copies a tinted texture several times slower.

#include "platform/core/vec.h"
#include "platform/render/color.h"
#include "platform/render/sdl/steady_keys.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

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
    // Called once a frame, after drawing.
    void EndFrame();
    // Drops every glyph and line texture, keeping the fonts: the renderer lost its textures.
    void ClearTextures();

private:
    struct Glyph {
        SDL_Texture* sheet = nullptr; // none for a glyph with no pixels
        SDL_Rect source{};            // its pixels in the sheet
        int advance = 0;
        bool made = false;
    };
    // Glyphs are laid in rows, left to right, a new row below the tallest glyph of the last.
    struct Sheets {
        std::vector<SDL_Texture*> textures; // the last one is being filled
        int side = 0;
        int x = 0, y = 0, rowHeight = 0;
    };
    struct Line {
        Color color;
        SDL_Texture* texture = nullptr;
        int width = 0;
        long lastUsed = 0;
    };
    // Looks lines up by a string_view without making a string.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    struct Face {
        TTF_Font* font = nullptr;
        int height = 0;
        std::array<Glyph, 128> ascii{};
        std::unordered_map<char32_t, Glyph> others;
        Sheets sheets;
        // By text, then one per colour.
        std::unordered_map<std::string, std::vector<Line>, TextHash, std::equal_to<>> lines;
    };
    // What a line waiting to be kept whole is known by.
    struct LineKey {
        size_t hash = 0;
        size_t length = 0;
        int pixelSize = 0;
        bool bold = false;
        Color color;
        bool operator==(const LineKey&) const = default;
    };
    Face* FaceFor(int pixelSize, bool bold);
    Glyph& GlyphFor(Face& face, char32_t code);
    // Where a glyph of `width` by `height` pixels goes, in a sheet with room for it.
    bool Place(Sheets& sheets, int width, int height, SDL_Texture*& sheet, SDL_Rect& at);
    SDL_Texture* NewSheet(int side);
    static int NextSheetSide(const Sheets& sheets, int glyphHeight);
    const Line* LineFor(Face& face, std::string_view text, int pixelSize, bool bold, Color color);
    SDL_Texture* MakeLine(Face& face, std::string_view text, int width, Color color);
    void DrawGlyphs(Face& face, std::string_view text, Vec2 topLeft, Color color);

    SDL_Renderer* renderer_;
    bool ready_ = false;
    std::map<std::pair<int, bool>, Face> faces_;
    SteadyKeys<LineKey> candidates_;
    long frame_ = 0;
};

// The next code point of UTF-8 `text` from `at`, which it moves past it.
char32_t NextCodePoint(std::string_view text, size_t& at);

} // namespace engine
