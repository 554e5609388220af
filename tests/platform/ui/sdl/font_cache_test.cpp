// Glyphs are drawn from shared sheets: each must come out as SDL_ttf renders it, in its colour,
// wherever in which sheet it was laid, and a size whose glyphs fill one sheet goes on into more.

#include "platform/ui/sdl/font_cache.h"

#include "../../render/sdl/software_canvas.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr engine::Color kBlack{0, 0, 0, 255};

// The glyph as SDL_ttf renders it, blended in `colour` over black at `at`.
void DrawReference(testing_support::SoftwareCanvas& canvas, TTF_Font* font, char32_t code,
                   engine::Color colour, SDL_Point at) {
    SDL_Surface* glyph = TTF_RenderGlyph32_Blended(font, code, {colour.r, colour.g, colour.b, 255});
    ASSERT_NE(glyph, nullptr);
    SDL_SetSurfaceAlphaMod(glyph, colour.a);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(canvas.renderer(), glyph);
    const SDL_Rect target{at.x, at.y, glyph->w, glyph->h};
    SDL_SetTextureAlphaMod(texture, colour.a);
    SDL_RenderCopy(canvas.renderer(), texture, nullptr, &target);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(glyph);
}

int WorstDifference(testing_support::SoftwareCanvas& a, testing_support::SoftwareCanvas& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            worst = std::max(worst, testing_support::ChannelDistance(a.At(x, y), b.At(x, y)));
        }
    }
    return worst;
}

TEST(FontCacheTest, EachGlyphIsDrawnAsTrueTypeRendersItFromWhicheverSheetItLiesIn) {
    constexpr int kPixels = 96; // a few rows of these fill a sheet
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(kFont, kPixels);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    testing_support::SoftwareCanvas ours(160, 160), reference(160, 160);
    engine::FontCache cache(ours.renderer());
    std::string all;
    for (char c = '!'; c <= '~'; ++c) {
        all += c;
    }
    cache.Measure(all, kPixels, false); // lays every glyph in the sheets, in this order
    const struct {
        char32_t code;
        engine::Color colour;
    } cases[] = {{U'!', {255, 255, 255, 255}},
                 {U'W', {250, 200, 40, 255}},
                 {U'g', {90, 220, 255, 160}},
                 {U'~', {255, 255, 255, 255}},
                 {U'\u00e9', {255, 80, 80, 255}}};
    for (const auto& c : cases) {
        ours.Clear(kBlack);
        reference.Clear(kBlack);
        std::string text;
        if (c.code < 0x80) {
            text = static_cast<char>(c.code);
        } else {
            text = {static_cast<char>(0xC0 | (c.code >> 6)),
                    static_cast<char>(0x80 | (c.code & 0x3F))};
        }
        cache.Draw(text, kPixels, false, {20, 10}, c.colour);
        DrawReference(reference, font, c.code, c.colour, {20, 10});
        EXPECT_LE(WorstDifference(ours, reference), 2)
            << "U+" << std::hex << static_cast<uint32_t>(c.code);
    }
    TTF_CloseFont(font);
    TTF_Quit();
}

} // namespace
