// The triangles drawn straight into a surface must be SDL's own, pixel for pixel: the same
// pixels covered, the same colours and the same blend, or a frame drawn on the window would
// differ from one drawn into a picture. Each case is drawn both ways over the same patterned
// background and compared whole.

#include "platform/render/sdl/software_triangles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

namespace {

// The vertex lists below are laid out for this size, several of them running past its edges on
// purpose.
constexpr int kWidth = 96, kHeight = 64;

using Vertices = std::vector<SDL_Vertex>;

// The texture coordinates stay zero, since the triangles are drawn without a texture.
SDL_Vertex V(float x, float y, SDL_Color c) {
    return {{x, y}, c, {0, 0}};
}

// Corners are never shared between triangles, so a list holds three vertices for each one and can
// be indexed simply as 0, 1, 2 and so on.
void AddTriangle(Vertices& v, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_Color ca, SDL_Color cb,
                 SDL_Color cc) {
    v.push_back(V(a.x, a.y, ca));
    v.push_back(V(b.x, b.y, cb));
    v.push_back(V(c.x, c.y, cc));
}

// A band fading from `colour` to clear around a circle, as a smooth edge is drawn.
Vertices FadingRing(bool clockwise) {
    Vertices v;
    const SDL_Color solid{200, 40, 40, 255}, clear{200, 40, 40, 0};
    constexpr int kSegments = 24;
    for (int i = 0; i < kSegments; ++i) {
        // Each of the 24 segments turns 15 degrees. Negating the angle walks the circle the other
        // way and so reverses the winding of the triangles, with the ring's shape unchanged.
        const float a0 = 6.2831853f * static_cast<float>(clockwise ? i : -i) / kSegments;
        const float a1 = 6.2831853f * static_cast<float>(clockwise ? i + 1 : -i - 1) / kSegments;
        const auto at = [](float angle, float r) {
            return SDL_FPoint{48 + r * std::cos(angle), 32 + r * std::sin(angle)};
        };
        // Each segment is a piece of band 1.3 pixels wide, cut along the diagonal from its inner
        // start to its outer end. Both colours have the same red, green and blue, so only alpha
        // changes across the band.
        AddTriangle(v, at(a0, 20), at(a1, 20), at(a1, 21.3f), solid, solid, clear);
        AddTriangle(v, at(a0, 20), at(a1, 21.3f), at(a0, 21.3f), solid, clear, clear);
    }
    return v;
}

// Translucent triangles sharing every edge, of both windings: no pixel may be blended twice.
// The cells lean, since SDL fills two triangles that make an upright rectangle as a rectangle.
Vertices TranslucentMesh() {
    Vertices v;
    // With alpha 100 a pixel blended twice, or missed along a shared edge, differs from its
    // neighbours; an opaque colour would hide the double blend.
    const SDL_Color c{30, 90, 220, 100};
    const auto at = [](int col, int row) {
        // A step of one column also moves 1.3 down, and a step of one row 3.1 across, which makes
        // the cells lean. The far corner, column 7 and row 5, falls at (107.9, 70.8), so the mesh
        // also runs over the right and bottom edges.
        return SDL_FPoint{3.5f + static_cast<float>(col) * 12.7f + static_cast<float>(row) * 3.1f,
                          2.2f + static_cast<float>(row) * 11.9f + static_cast<float>(col) * 1.3f};
    };
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 7; ++col) {
            // Both triangles of a cell share the diagonal from (col, row) to (col + 1, row + 1)
            // and go round it in opposite directions.
            AddTriangle(v, at(col, row), at(col + 1, row), at(col + 1, row + 1), c, c, c);
            AddTriangle(v, at(col, row), at(col, row + 1), at(col + 1, row + 1), c, c, c);
        }
    }
    return v;
}

// Triangles about a pixel wide or less over most of their length: one crossing from beyond the
// left edge to beyond the right, one entering above the top and ending below the bottom, and one
// 0.9 pixels high with a level upper edge.
Vertices Slivers() {
    Vertices v;
    const SDL_Color yellow{250, 250, 0, 128}, green{0, 200, 90, 255}, white{255, 255, 255, 60};
    AddTriangle(v, {-5, 1}, {101, 60}, {101, 61.5f}, yellow, yellow, yellow);
    AddTriangle(v, {10, -40}, {11.4f, -40}, {60, 90}, green, green, green);
    AddTriangle(v, {0, 30}, {95, 30.9f}, {95, 30}, white, white, white);
    return v;
}

// Alpha differs between the corners as well as colour, so both must be interpolated alike. The
// first triangle has all its corners off the surface and still covers part of it; the second lies
// wholly inside and has one fully clear corner.
Vertices MixedCorners() {
    Vertices v;
    AddTriangle(v, {-20, -10}, {110, 20}, {30, 80}, {255, 0, 0, 255}, {0, 255, 0, 120},
                {0, 0, 255, 10});
    AddTriangle(v, {5.9f, 60.1f}, {90.5f, 3.3f}, {80, 63.9f}, {10, 10, 10, 0}, {240, 200, 100, 255},
                {90, 20, 200, 200});
    return v;
}

// The first two have their corners on one line, diagonal and nearly upright: at y 20 the line from
// (40, 10) to (40.6, 40) is at x 40.2, the third corner. The last two lie wholly beyond the top
// left and the bottom right.
Vertices Degenerate() {
    Vertices v;
    const SDL_Color c{100, 100, 100, 200};
    AddTriangle(v, {10, 10}, {20, 20}, {30, 30}, c, c, c);
    AddTriangle(v, {40, 10}, {40.6f, 40}, {40.2f, 20}, c, c, c);
    AddTriangle(v, {-300, -300}, {-200, -300}, {-250, -200}, c, c, c);
    AddTriangle(v, {300, 300}, {400, 300}, {350, 400}, c, c, c);
    return v;
}

Vertices Random() {
    // A fixed seed, so a failure comes back on the next run with the same build.
    std::mt19937 random(20270104);
    std::uniform_real_distribution<float> x(-30, kWidth + 30), y(-30, kHeight + 30);
    std::uniform_int_distribution<int> channel(0, 255);
    const auto colour = [&] {
        return SDL_Color{static_cast<Uint8>(channel(random)), static_cast<Uint8>(channel(random)),
                         static_cast<Uint8>(channel(random)), static_cast<Uint8>(channel(random))};
    };
    Vertices v;
    for (int i = 0; i < 300; ++i) {
        const SDL_Color c = colour();
        // One triangle in three has a single colour, so the 300 hold 100 flat ones and 200 with
        // mixed corners.
        const bool uniform = i % 3 == 0;
        AddTriangle(v, {x(random), y(random)}, {x(random), y(random)}, {x(random), y(random)}, c,
                    uniform ? c : colour(), uniform ? c : colour());
    }
    return v;
}

struct Case {
    const char* name;
    std::function<Vertices()> make;
    bool blend;
    Uint32 format;
    SDL_Rect clip; // empty: none
};

// Two surfaces of one format that start with the same pixels: SDL draws on the first,
// FillTriangles on the second. It owns both, hence no copying.
class Surfaces {
public:
    explicit Surfaces(Uint32 format)
        : sdl_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format)),
          ours_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format)) {
        for (SDL_Surface* s : {sdl_, ours_}) {
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    // The background changes from pixel to pixel, so a blend that reads the wrong
                    // destination shows up. At (10, 20) the sum is 330, which wraps to shade 74:
                    // red 74, green 181, blue 20.
                    const auto shade = static_cast<Uint8>((x * 7 + y * 13) % 256);
                    Pixel(s, x, y) = SDL_MapRGBA(s->format, shade, static_cast<Uint8>(255 - shade),
                                                 static_cast<Uint8>(x * 2), 255);
                }
            }
        }
    }
    ~Surfaces() {
        SDL_FreeSurface(sdl_);
        SDL_FreeSurface(ours_);
    }
    Surfaces(const Surfaces&) = delete;
    Surfaces& operator=(const Surfaces&) = delete;

    void Draw(const Case& c, const Vertices& v) {
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl_);
        // Geometry without a texture is blended by the renderer's draw blend mode, so this is what
        // c.blend must set.
        SDL_SetRenderDrawBlendMode(renderer, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        const bool clipped = !SDL_RectEmpty(&c.clip);
        if (clipped) {
            SDL_RenderSetClipRect(renderer, &c.clip);
        }
        SDL_RenderGeometry(renderer, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
        // SDL may hold drawing commands back; the pixels are compared straight from the surface,
        // so they must have been carried out by now.
        SDL_RenderFlush(renderer);
        SDL_DestroyRenderer(renderer);

        std::vector<int> indices(v.size());
        std::iota(indices.begin(), indices.end(), 0);
        const SDL_Rect whole{0, 0, kWidth, kHeight};
        // SDL gives the pitch in bytes and the target takes it in 32-bit pixels, hence the
        // division by 4. No clip is passed as the whole surface, because FillTriangles gets its
        // bounds only from this rectangle. The last value is true for ARGB8888 and false for
        // RGB888, which has no alpha mask.
        engine::SoftwareTarget target{static_cast<Uint32*>(ours_->pixels), ours_->pitch / 4,
                                      clipped ? c.clip : whole, ours_->format->Amask != 0};
        engine::FillTriangles(target, v.data(), indices.data(), static_cast<int>(indices.size()),
                              c.blend);
    }

    // The first pixel that differs, as "x,y sdl ours", or empty.
    std::string FirstDifference() const {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Whole 32-bit values are compared, so even the byte that RGB888 leaves unused has
                // to match what SDL writes.
                if (Pixel(sdl_, x, y) != Pixel(ours_, x, y)) {
                    char text[64];
                    std::snprintf(text, sizeof text, "%d,%d sdl %08x ours %08x", x, y,
                                  Pixel(sdl_, x, y), Pixel(ours_, x, y));
                    return text;
                }
            }
        }
        return "";
    }

private:
    // The row offset is in bytes, so it is added before the cast to pixels. A reference is
    // returned because the constructor also writes through it.
    static Uint32& Pixel(SDL_Surface* s, int x, int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
    }

    SDL_Surface* sdl_;
    SDL_Surface* ours_;
};

TEST(SoftwareTrianglesTest, DrawsEveryPixelAsSdlsSoftwareRendererDoes) {
    constexpr Uint32 kRgb = SDL_PIXELFORMAT_RGB888, kArgb = SDL_PIXELFORMAT_ARGB8888;
    const SDL_Rect none{0, 0, 0, 0};
    const Case cases[] = {
        {"a smooth edge, turning one way", [] { return FadingRing(true); }, true, kRgb, none},
        {"a smooth edge, turning the other", [] { return FadingRing(false); }, true, kRgb, none},
        {"translucent triangles sharing edges", TranslucentMesh, true, kRgb, none},
        {"slivers across and off the surface", Slivers, true, kRgb, none},
        {"colours mixed between the corners", MixedCorners, true, kRgb, none},
        {"mixed colours written unblended", MixedCorners, false, kRgb, none},
        {"flat and off-surface triangles", Degenerate, true, kRgb, none},
        {"inside a clip rectangle", TranslucentMesh, true, kRgb, {17, 9, 40, 30}},
        {"onto a surface with alpha", MixedCorners, true, kArgb, none},
        {"unblended onto a surface with alpha", MixedCorners, false, kArgb, none},
        {"random triangles", Random, true, kRgb, none},
        {"random triangles, unblended", Random, false, kRgb, none},
        {"random triangles, clipped", Random, true, kRgb, {5, 40, 80, 20}},
    };
    for (const Case& c : cases) {
        Surfaces surfaces(c.format);
        // The vertices are made once and given to both sides, so even the random cases compare the
        // same triangles.
        surfaces.Draw(c, c.make());
        EXPECT_EQ(surfaces.FirstDifference(), "") << c.name;
    }
}

// Each triangle has two ordinary corners on the surface, so a bad one that was clamped or
// converted to some pixel would leave marks. 1e30 is finite, yet far beyond what an int can hold.
TEST(SoftwareTrianglesTest, LeavesOutTrianglesWithVerticesNowhere) {
    const SDL_Color c{255, 255, 255, 255};
    Vertices v;
    AddTriangle(v, {NAN, 5}, {40, 5}, {20, 40}, c, c, c);
    AddTriangle(v, {1e30f, 5}, {40, 5}, {20, 40}, c, c, c);
    std::vector<int> indices(v.size());
    std::iota(indices.begin(), indices.end(), 0);
    SDL_Surface* probe =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(probe, nullptr, 0);
    engine::SoftwareTarget target{
        static_cast<Uint32*>(probe->pixels), probe->pitch / 4, {0, 0, kWidth, kHeight}, false};
    engine::FillTriangles(target, v.data(), indices.data(), static_cast<int>(indices.size()), true);
    const auto* pixels = static_cast<const Uint32*>(probe->pixels);
    int lit = 0;
    // Counts over the full pitch, so a write into padding at the end of a row would be found too.
    for (int i = 0; i < probe->pitch / 4 * kHeight; ++i) {
        lit += pixels[i] != 0 ? 1 : 0;
    }
    SDL_FreeSurface(probe);
    EXPECT_EQ(lit, 0);
}

} // namespace
