/*
 * Draws and measures single lines of text, keeping what it renders as textures. Draw finds the
 * face for a size and weight, then copies a line kept whole if LineFor has one, and otherwise
 * copies its glyphs one at a time from the face's sheets. Both Draw and Measure create missing
 * glyphs through GlyphFor, so either may be the first to render one. EndFrame advances the frame
 * count by which lines are judged steady or unused. The renderer has to outlive the cache, since
 * the destructor destroys textures that belong to it.
 */
#include "platform/ui/sdl/font_cache.h"

#include "platform/log/log.h"
#include "platform/render/sdl/texture_target.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kMinPixels = 6;
constexpr int kMaxPixels = 256;
constexpr char32_t kReplacement = U'?';
constexpr int kSteadyFrames = 30;   // a number that keeps counting stays glyphs
constexpr long kUnusedFrames = 120; // a line not drawn for this long is dropped
// A size's first sheet holds a few rows of its glyphs, and each further sheet is twice as wide
// up to the largest: a size that draws a few digits keeps a small sheet. In pixels.
constexpr int kFirstSheetRows = 4;
constexpr int kSmallestSheet = 64;
constexpr int kLargestSheet = 1024;
constexpr int kGlyphGap = 1; // so a glyph copied between pixels reads none of its neighbours

} // namespace

// `at` must be inside the text. The lead byte tells how many bytes follow and each of them adds
// six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, which is é. A sequence cut short by the end of
// the text returns the bits read so far, and `at` moves on by at least one byte, so loops over a
// text end.
char32_t NextCodePoint(std::string_view text, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    ++at;
    for (int i = 0; i < extra && at < text.size(); ++i, ++at) {
        code = (code << 6) | (byte(at) & 0x3F);
    }
    return code;
}

FontCache::FontCache(SDL_Renderer* renderer) : renderer_(renderer) {
    ready_ = TTF_Init() == 0;
    if (!ready_) {
        Log::Error(std::string("Text is not drawn: ") + TTF_GetError());
    }
}

FontCache::~FontCache() {
    // Fonts have to be closed before TTF_Quit, so the order here matters.
    ClearTextures();
    for (auto& [key, face] : faces_) {
        TTF_CloseFont(face.font);
    }
    if (ready_) {
        TTF_Quit();
    }
}

void FontCache::ClearTextures() {
    for (auto& [key, face] : faces_) {
        // Glyphs point into the sheets, so they are forgotten together with them; GlyphFor then
        // renders them again when next asked.
        face.ascii = {};
        face.others.clear();
        for (SDL_Texture* sheet : face.sheets.textures) {
            SDL_DestroyTexture(sheet);
        }
        face.sheets = {};
        for (auto& [text, lines] : face.lines) {
            for (const Line& line : lines) {
                SDL_DestroyTexture(line.texture);
            }
        }
        face.lines.clear();
    }
}

// Sizes outside the limits share the face of the nearest limit. A font that fails to open stays in
// the map with a null font, so the failure is logged once for that size and weight and not every
// frame. Pointers to a face stay valid, as a map does not move its entries.
FontCache::Face* FontCache::FaceFor(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, kMinPixels, kMaxPixels);
    auto [it, added] = faces_.try_emplace({pixelSize, bold});
    Face& face = it->second;
    if (added) {
        face.font = TTF_OpenFont(bold ? kBold : kRegular, pixelSize);
        if (face.font == nullptr) {
            Log::Error(std::string("Cannot open the font: ") + TTF_GetError());
        } else {
            face.height = TTF_FontHeight(face.font);
        }
    }
    return face.font ? &face : nullptr;
}

FontCache::Glyph& FontCache::GlyphFor(Face& face, char32_t code) {
    Glyph& glyph = code < face.ascii.size() ? face.ascii[code] : face.others[code];
    if (glyph.made) {
        return glyph;
    }
    // Set before the work, so a glyph that fails is not tried again on every draw; it keeps any
    // advance it got and simply shows nothing.
    glyph.made = true;
    if (!TTF_GlyphIsProvided32(face.font, code)) {
        // The glyph stays filed under the code asked for, so the missing character is looked up in
        // the font only once.
        code = kReplacement;
    }
    int minX, maxX, minY, maxY;
    TTF_GlyphMetrics32(face.font, code, &minX, &maxX, &minY, &maxY, &glyph.advance);
    // White, so that the colour and alpha set on the sheet at drawing time give the final colour.
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(face.font, code, {255, 255, 255, 255});
    if (surface == nullptr) {
        return glyph;
    }
    // The same pixel format as the sheets, because SDL_UpdateTexture copies the bytes without
    // converting them.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (argb != nullptr && Place(face.sheets, argb->w, argb->h, glyph.sheet, glyph.source)) {
        SDL_UpdateTexture(glyph.sheet, &glyph.source, argb->pixels, argb->pitch);
    }
    SDL_FreeSurface(argb);
    return glyph;
}

// Tries the current row, then a new row, then a new sheet. In a sheet of side 64, a glyph 20 wide
// at x 50 would end at 70, so it starts a new row. Older sheets are kept because their glyphs
// still read from them. On failure `sheet` and `at` are left as they were.
bool FontCache::Place(Sheets& sheets, int width, int height, SDL_Texture*& sheet, SDL_Rect& at) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    if (sheets.x + width > sheets.side) {
        sheets.x = 0;
        sheets.y += sheets.rowHeight + kGlyphGap;
        sheets.rowHeight = 0;
    }
    if (sheets.textures.empty() || sheets.y + height > sheets.side) {
        // A glyph larger than the planned side still gets a sheet that holds it.
        const int side = std::max({NextSheetSide(sheets, height), width, height});
        SDL_Texture* fresh = NewSheet(side);
        if (fresh == nullptr) {
            return false;
        }
        sheets.textures.push_back(fresh);
        sheets.side = side;
        sheets.x = sheets.y = sheets.rowHeight = 0;
    }
    sheet = sheets.textures.back();
    at = {sheets.x, sheets.y, width, height};
    sheets.x += width + kGlyphGap;
    sheets.rowHeight = std::max(sheets.rowHeight, height);
    return true;
}

// For glyphs 20 pixels high the first sheet needs 80, so 64 doubles to 128; the following ones are
// 256, 512 and then 1024 each.
int FontCache::NextSheetSide(const Sheets& sheets, int glyphHeight) {
    if (!sheets.textures.empty()) {
        return std::min(sheets.side * 2, kLargestSheet);
    }
    int side = kSmallestSheet;
    while (side < glyphHeight * kFirstSheetRows && side < kLargestSheet) {
        side *= 2;
    }
    return side;
}

// Left as it comes: a glyph is only ever read from its own pixels.
SDL_Texture* FontCache::NewSheet(int side) {
    SDL_Texture* sheet = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, side, side);
    if (sheet == nullptr) {
        Log::Error(std::string("Cannot make a sheet of glyphs: ") + SDL_GetError());
        return nullptr;
    }
    // Without blending, the transparent pixels around a letter would overwrite the background.
    SDL_SetTextureBlendMode(sheet, SDL_BLENDMODE_BLEND);
    return sheet;
}

// Adds up the same advances by which DrawGlyphs steps, so both agree on the width. The height is
// the face's, whatever the text; with no usable font the size is zero.
Vec2 FontCache::Measure(std::string_view text, int pixelSize, bool bold) {
    Face* face = ready_ ? FaceFor(pixelSize, bold) : nullptr;
    if (face == nullptr) {
        return {};
    }
    int width = 0;
    for (size_t at = 0; at < text.size();) {
        width += GlyphFor(*face, NextCodePoint(text, at)).advance;
    }
    return {static_cast<float>(width), static_cast<float>(face->height)};
}

void FontCache::Draw(std::string_view text, int pixelSize, bool bold, Vec2 topLeft, Color color) {
    Face* face = ready_ ? FaceFor(pixelSize, bold) : nullptr;
    if (face == nullptr) {
        return;
    }
    const Line* line = LineFor(*face, text, pixelSize, bold, color);
    if (line == nullptr) {
        DrawGlyphs(*face, text, topLeft, color);
        return;
    }
    const SDL_FRect target{topLeft.x, topLeft.y, static_cast<float>(line->width),
                           static_cast<float>(face->height)};
    SDL_RenderCopyF(renderer_, line->texture, nullptr, &target);
}

void FontCache::DrawGlyphs(Face& face, std::string_view text, Vec2 topLeft, Color color) {
    float x = topLeft.x;
    for (size_t at = 0; at < text.size();) {
        const Glyph& g = GlyphFor(face, NextCodePoint(text, at));
        if (g.sheet != nullptr) {
            // The sheet is shared by text of all colours, so the tint is set anew for each glyph.
            SDL_SetTextureColorMod(g.sheet, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(g.sheet, color.a);
            const SDL_FRect target{x, topLeft.y, static_cast<float>(g.source.w),
                                   static_cast<float>(g.source.h)};
            SDL_RenderCopyF(renderer_, g.sheet, &g.source, &target);
        }
        x += static_cast<float>(g.advance);
    }
}

// Null while the line is not (yet) kept whole.
const FontCache::Line* FontCache::LineFor(Face& face, std::string_view text, int pixelSize,
                                          bool bold, Color color) {
    auto it = face.lines.find(text);
    if (it != face.lines.end()) {
        for (Line& line : it->second) {
            if (line.color == color) {
                line.lastUsed = frame_;
                return &line;
            }
        }
    }
    // A hash and a length stand in for the text, so waiting lines need no string of their own.
    // Kept lines are found by their full text, so two texts with equal hashes cannot show each
    // other's line.
    const LineKey key{std::hash<std::string_view>{}(text), text.size(), pixelSize, bold, color};
    if (!candidates_.Steady(key, frame_, kSteadyFrames)) {
        return nullptr;
    }
    const int width = static_cast<int>(Measure(text, pixelSize, bold).x);
    SDL_Texture* texture = width > 0 ? MakeLine(face, text, width, color) : nullptr;
    if (texture == nullptr) {
        return nullptr;
    }
    if (it == face.lines.end()) {
        it = face.lines.emplace(std::string(text), std::vector<Line>{}).first;
    }
    // The pointer holds only until this vector changes; Draw uses it at once.
    return &it->second.emplace_back(Line{color, texture, width, frame_});
}

// The glyphs blended into their own colour made transparent: that colour, the glyphs'
// coverage as alpha, so the line blends as its glyphs would one by one.
SDL_Texture* FontCache::MakeLine(Face& face, std::string_view text, int width, Color color) {
    const TextureTarget line(renderer_, width, face.height, {color.r, color.g, color.b, 0});
    if (line.texture() != nullptr) {
        DrawGlyphs(face, text, {}, color);
    }
    // The caller stores the texture in a Line, and EndFrame or ClearTextures destroys it.
    return line.texture();
}

void FontCache::EndFrame() {
    ++frame_;
    // Lines are swept only every 120 frames: one last drawn in frame 10 survives the sweep at 120
    // and goes at 240.
    if (frame_ % kUnusedFrames != 0) {
        return;
    }
    const auto unused = [this](const Line& line) {
        if (line.lastUsed < frame_ - kUnusedFrames) {
            SDL_DestroyTexture(line.texture);
            return true;
        }
        return false;
    };
    for (auto& [key, face] : faces_) {
        for (auto it = face.lines.begin(); it != face.lines.end();) {
            std::erase_if(it->second, unused);
            // Entries without lines go too, or a label that keeps changing would leave its old
            // texts in the map.
            it = it->second.empty() ? face.lines.erase(it) : std::next(it);
        }
    }
}

} // namespace engine
