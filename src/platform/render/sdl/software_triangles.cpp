#include "platform/render/sdl/software_triangles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// SDL works on a grid of half pixels, so a pixel's centre lies on it.
constexpr int kFixedBits = 1;
// Past this a vertex is not on any screen; its triangle is left out rather than overflow.
constexpr float kFarthest = 1 << 28;
constexpr Uint32 kRedMask = 0x00ff0000, kGreenMask = 0x0000ff00, kBlueMask = 0x000000ff;
constexpr Uint32 kAlphaMask = 0xff000000;

struct Point {
    int64_t x, y;
};

struct Colour {
    int64_t r, g, b, a;
};

// The edge function of the line from `a` to `b` at pixel x of the row, kept as its value at
// x = 0 of the current row and its steps along x and down a row.
struct Edge {
    int64_t row, stepX, stepY, bias;
    int64_t At(int64_t x) const { return row + x * stepX; }
};

// floor(n / divisor) as n grows by `step` at each Next(), kept as a quotient and a remainder:
// exact without a division a step.
class SteppedQuotient {
public:
    SteppedQuotient(int64_t n, int64_t step, int64_t divisor);
    int64_t value() const { return quotient_; }
    void Next();

private:
    int64_t quotient_, rest_, quotientStep_, restStep_, divisor_;
};

// Where one edge lets a row's pixels begin or end, or whether it lets any in: pixel x is in
// while the edge function plus its bias, c + x * stepX, is not negative.
class Limit {
public:
    explicit Limit(const Edge& edge);
    void Next() { quotient_.Next(); }
    void Narrow(int64_t& first, int64_t& last) const;

private:
    int64_t stepX_;
    SteppedQuotient quotient_; // floor(c / |stepX|), or c itself along an edge with no stepX
};

int64_t Cross(Point a, Point b, int64_t x, int64_t y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// Pixels on a top or left edge belong to the triangle, those on the others to its neighbour.
bool TopLeft(Point a, Point b, bool clockwise) {
    if (clockwise) {
        return (a.y == b.y && a.x < b.x) || b.y < a.y;
    }
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t FloorDiv(int64_t n, int64_t d) {
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

SteppedQuotient::SteppedQuotient(int64_t n, int64_t step, int64_t divisor)
    : quotient_(FloorDiv(n, divisor)), rest_(n - quotient_ * divisor),
      quotientStep_(FloorDiv(step, divisor)), restStep_(step - quotientStep_ * divisor),
      divisor_(divisor) {}

void SteppedQuotient::Next() {
    quotient_ += quotientStep_;
    rest_ += restStep_;
    if (rest_ >= divisor_) {
        rest_ -= divisor_;
        ++quotient_;
    }
}

Limit::Limit(const Edge& edge)
    : stepX_(edge.stepX),
      quotient_(edge.row + edge.bias, edge.stepY, edge.stepX == 0 ? 1 : std::abs(edge.stepX)) {}

// Growing along x, the edge lets pixels in from ceil(-c / stepX) = -floor(c / stepX) on;
// falling, up to floor(c / -stepX).
void Limit::Narrow(int64_t& first, int64_t& last) const {
    if (stepX_ > 0) {
        first = std::max(first, -quotient_.value());
    } else if (stepX_ < 0) {
        last = std::min(last, quotient_.value());
    } else if (quotient_.value() < 0) {
        last = first - 1;
    }
}

bool ToGrid(const SDL_Vertex& v, Point& p) {
    if (!(std::fabs(v.position.x) < kFarthest && std::fabs(v.position.y) < kFarthest)) {
        return false;
    }
    p = {static_cast<int64_t>(static_cast<int>(v.position.x)) << kFixedBits,
         static_cast<int64_t>(static_cast<int>(v.position.y)) << kFixedBits};
    return true;
}

Colour ToColour(SDL_Color c) {
    return {c.r, c.g, c.b, c.a};
}

Uint32 Packed(int64_t r, int64_t g, int64_t b, int64_t a) {
    return static_cast<Uint32>(a << 24 | r << 16 | g << 8 | b);
}

// SDL's blend of a translucent pixel: each channel's two parts rounded down on their own.
Uint32 Blend(Uint32 src, Uint32 dst) {
    const Uint32 a = src >> 24;
    if (a == 0) {
        return dst;
    }
    if (a == SDL_ALPHA_OPAQUE) {
        return src;
    }
    const Uint32 keep = SDL_ALPHA_OPAQUE - a;
    const auto mix = [&](int shift, Uint32 weight) {
        return ((((src >> shift) & 0xff) * weight >> 8) + (((dst >> shift) & 0xff) * keep >> 8))
               << shift;
    };
    return mix(24, SDL_ALPHA_OPAQUE) | mix(16, a) | mix(8, a) | mix(0, a);
}

class Triangle {
public:
    Triangle(const SoftwareTarget& target, bool blend) : target_(target), blend_(blend) {}
    void Fill(const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2);

private:
    bool Bounds(Point p0, Point p1, Point p2, SDL_Rect& box) const;
    void Row(Uint32* row, int64_t first, int64_t last);
    void Uniform(Uint32* from, Uint32* to, Uint32 src) const;
    void Faded(Uint32* row, int64_t first, int64_t last) const;
    Uint32 Mixed(int64_t x) const;

    const SoftwareTarget& target_;
    bool blend_;
    Edge edges_[3]{};
    Colour colours_[3]{};
    int64_t area_ = 0;
    bool uniform_ = false;
    bool oneHue_ = false; // the colours differ in alpha at most
};

void Triangle::Fill(const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2) {
    Point p[3];
    if (!ToGrid(v0, p[0]) || !ToGrid(v1, p[1]) || !ToGrid(v2, p[2])) {
        return;
    }
    const int64_t area = Cross(p[0], p[1], p[2].x, p[2].y);
    SDL_Rect box;
    if (area == 0 || !Bounds(p[0], p[1], p[2], box)) {
        return;
    }
    const bool clockwise = area > 0;
    const int64_t sign = clockwise ? 1 : -1;
    const int64_t startX = (static_cast<int64_t>(box.x) << kFixedBits) + 1;
    const int64_t startY = (static_cast<int64_t>(box.y) << kFixedBits) + 1;
    for (int i = 0; i < 3; ++i) {
        const Point a = p[(i + 1) % 3], b = p[(i + 2) % 3];
        edges_[i] = {sign * Cross(a, b, startX, startY), sign * ((a.y - b.y) << kFixedBits),
                     sign * ((b.x - a.x) << kFixedBits), TopLeft(a, b, clockwise) ? 0 : -1};
    }
    colours_[0] = ToColour(v0.color);
    colours_[1] = ToColour(v1.color);
    colours_[2] = ToColour(v2.color);
    area_ = sign * area;
    const auto sameHue = [](Colour x, Colour y) { return x.r == y.r && x.g == y.g && x.b == y.b; };
    oneHue_ = sameHue(colours_[0], colours_[1]) && sameHue(colours_[1], colours_[2]);
    uniform_ = oneHue_ && colours_[0].a == colours_[1].a && colours_[1].a == colours_[2].a;
    Limit limits[3]{Limit(edges_[0]), Limit(edges_[1]), Limit(edges_[2])};
    Uint32* row = target_.pixels + static_cast<ptrdiff_t>(box.y) * target_.pitch + box.x;
    for (int y = 0; y < box.h; ++y, row += target_.pitch) {
        int64_t first = 0, last = box.w - 1;
        for (Limit& limit : limits) {
            limit.Narrow(first, last);
            limit.Next();
        }
        if (first <= last) {
            Row(row, first, last);
        }
        for (Edge& edge : edges_) {
            edge.row += edge.stepY;
        }
    }
}

// The pixels whose centres the triangle may cover, on the screen and inside the clip.
bool Triangle::Bounds(Point p0, Point p1, Point p2, SDL_Rect& box) const {
    const int64_t minX = std::min({p0.x, p1.x, p2.x}), maxX = std::max({p0.x, p1.x, p2.x});
    const int64_t minY = std::min({p0.y, p1.y, p2.y}), maxY = std::max({p0.y, p1.y, p2.y});
    const SDL_Rect whole{static_cast<int>(minX >> kFixedBits), static_cast<int>(minY >> kFixedBits),
                         static_cast<int>((maxX - minX) >> kFixedBits),
                         static_cast<int>((maxY - minY) >> kFixedBits)};
    return SDL_IntersectRect(&whole, &target_.clip, &box) == SDL_TRUE;
}

void Triangle::Row(Uint32* row, int64_t first, int64_t last) {
    const Colour& c0 = colours_[0];
    const bool keepsAlpha = blend_ || target_.hasAlpha;
    if (uniform_ || (oneHue_ && !keepsAlpha)) {
        Uniform(row + first, row + last + 1, Packed(c0.r, c0.g, c0.b, keepsAlpha ? c0.a : 0));
    } else if (oneHue_) {
        Faded(row, first, last);
    } else {
        for (int64_t x = first; x <= last; ++x) {
            const Uint32 src = Mixed(x);
            row[x] = blend_ ? Blend(src, row[x]) : src;
        }
    }
}

void Triangle::Uniform(Uint32* from, Uint32* to, Uint32 src) const {
    if (!blend_ || src >> 24 == SDL_ALPHA_OPAQUE) {
        std::fill(from, to, src);
        return;
    }
    for (Uint32* p = from; p != to; ++p) {
        *p = Blend(src, *p);
    }
}

// One hue fading across the triangle, a smooth edge's band: the alpha's sum over the area is
// stepped along the row.
void Triangle::Faded(Uint32* row, int64_t first, int64_t last) const {
    const Colour& c0 = colours_[0];
    int64_t sum = 0, step = 0;
    for (int i = 0; i < 3; ++i) {
        sum += edges_[i].At(first) * colours_[i].a;
        step += edges_[i].stepX * colours_[i].a;
    }
    SteppedQuotient alpha(sum, step, area_); // the sum is not negative inside, so floor is SDL's
    const Uint32 hue = Packed(c0.r, c0.g, c0.b, 0);
    for (int64_t x = first; x <= last; ++x, alpha.Next()) {
        const Uint32 src = hue | static_cast<Uint32>(alpha.value()) << 24;
        row[x] = blend_ ? Blend(src, row[x]) : src;
    }
}

Uint32 Triangle::Mixed(int64_t x) const {
    const int64_t w0 = edges_[0].At(x), w1 = edges_[1].At(x), w2 = edges_[2].At(x);
    const auto sum = [&](int64_t Colour::*channel) {
        return (w0 * colours_[0].*channel + w1 * colours_[1].*channel + w2 * colours_[2].*channel) /
               area_;
    };
    const bool keepsAlpha = blend_ || target_.hasAlpha;
    return Packed(sum(&Colour::r), sum(&Colour::g), sum(&Colour::b),
                  keepsAlpha ? sum(&Colour::a) : 0);
}

bool ThirtyTwoBitRgb(const SDL_PixelFormat& f) {
    return f.BytesPerPixel == 4 && f.Rmask == kRedMask && f.Gmask == kGreenMask &&
           f.Bmask == kBlueMask && (f.Amask == 0 || f.Amask == kAlphaMask);
}

// SDL clips to the viewport, and to the clip rectangle within it when one is set.
SDL_Rect ClipOf(SDL_Renderer* renderer, const SDL_Rect& viewport, const SDL_Surface& surface) {
    SDL_Rect clip = viewport;
    if (SDL_RenderIsClipEnabled(renderer) == SDL_TRUE) {
        SDL_Rect inner;
        SDL_RenderGetClipRect(renderer, &inner);
        inner.x += viewport.x;
        inner.y += viewport.y;
        SDL_IntersectRect(&viewport, &inner, &clip);
    }
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    SDL_Rect inside{};
    SDL_IntersectRect(&clip, &whole, &inside);
    return inside;
}

} // namespace

bool FindSoftwareTarget(SDL_Renderer* renderer, SoftwareTarget& target) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0 ||
        SDL_GetRenderTarget(renderer) != nullptr) {
        return false;
    }
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    float scaleX = 0, scaleY = 0;
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
    if (window == nullptr || scaleX != 1 || scaleY != 1 || logicalW != 0 || logicalH != 0) {
        return false;
    }
    SDL_RenderFlush(renderer);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr || SDL_MUSTLOCK(surface) || !ThirtyTwoBitRgb(*surface->format)) {
        return false;
    }
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    if (viewport.x != 0 || viewport.y != 0) {
        return false;
    }
    target = {static_cast<Uint32*>(surface->pixels), surface->pitch / 4,
              ClipOf(renderer, viewport, *surface), surface->format->Amask != 0};
    return true;
}

void FillTriangles(const SoftwareTarget& target, const SDL_Vertex* vertices, const int* indices,
                   int count, bool blend) {
    Triangle triangle(target, blend);
    for (int i = 0; i + 2 < count; i += 3) {
        triangle.Fill(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    }
}

} // namespace engine
