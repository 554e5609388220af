/*
 * Draws the race world out of flat shapes: the ground, the distant backdrop, clouds, sun, roadside
 * decorations, coins and car parts, plus two small textures for the sky and a band of cloud. Each
 * sprite is a list of shapes painted back to front, so the order in which they are added decides
 * what covers what. Theme colours come from the palette, while variety comes from hashing a seed,
 * which makes the same arguments give the same picture. The skyline and its lit windows are built
 * separately and agree only because both derive their buildings from the same inputs.
 */
#include "scenes/art/world_sprites.h"

#include "scenes/art/shapes.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

using engine::Sprite;

constexpr float kStripDepth = 0.45f; // the coloured top strip
constexpr float kEdgeDepth = 0.12f;  // the dark line under it
constexpr float kStrataDepth = 2.2f; // the first darker layer of the body
constexpr Color kLitWindow{255, 214, 120, 255};
constexpr float kPeakHeight = 1.25f; // of the band's height
constexpr float kShoulder = 0.6f;    // a peak's sides pass its width either side of it here
// The caps are also measured in the band's height. For a height of 20 a peak ends at 25, its cap
// starts at 19 and the cap's notches reach down to 17.4.
constexpr float kCapFrom = 0.95f;
constexpr float kCapNotch = 0.08f;

// A ribbon following `surface` from `top` to `top + depth` below it.
std::vector<Vec2> Ribbon(const std::vector<Vec2>& surface, float top, float depth) {
    // The upper edge is walked backwards and the lower one forwards, which closes the outline
    // without a crossing. Depth is measured straight down, not across the ribbon, so ribbons with
    // matching depths meet exactly on any slope, though they look thinner where it is steep.
    std::vector<Vec2> points;
    for (auto it = surface.rbegin(); it != surface.rend(); ++it) {
        points.push_back({it->x, it->y - top});
    }
    for (Vec2 p : surface) {
        points.push_back({p.x, p.y - top - depth});
    }
    return points;
}

// Mixes the bits of a seed into a repeatable number from 0 to 0.9999, never 1. It keeps no state,
// so callers offset the seed to get separate draws; changing the mixing reshapes every hill,
// building and decoration.
float Hash01(unsigned seed) {
    seed = (seed ^ 61u) ^ (seed >> 16);
    seed *= 9u;
    seed ^= seed >> 4;
    seed *= 0x27d4eb2du;
    seed ^= seed >> 15;
    return static_cast<float>(seed % 10000u) / 10000.0f;
}

std::shared_ptr<Sprite> Make(const char* name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    return sprite;
}

std::vector<Vec2> Hills(float x0, float x1, float height, unsigned seed) {
    std::vector<Vec2> points;
    const float a = 0.6f + Hash01(seed) * 0.5f, b = 1.7f + Hash01(seed + 1),
                c = Hash01(seed + 2) * 6;
    // A sample every 2 units; the right side ends upright when the span is a multiple of 2.
    for (float x = x0; x <= x1; x += 2) {
        const float y = height * (0.55f + 0.3f * std::sin(x * 0.045f * a + c) +
                                  0.15f * std::sin(x * 0.11f * b + 2 * c));
        points.push_back({x, y});
    }
    points.push_back({x1, -60});
    points.push_back({x0, -60});
    std::reverse(points.begin(), points.end()); // counter-clockwise
    return points;
}

struct Building {
    float x, width, height;
};

// Lays out buildings 4 to 10 wide with gaps of 0.6, their heights from 0.35 to 1.1 of the given
// height. Skyline and AddWindows each call it with the same arguments and count on getting the
// same row, so it must depend on nothing else.
std::vector<Building> Buildings(float x0, float x1, float height, unsigned seed) {
    std::vector<Building> row;
    unsigned i = 0;
    for (float x = x0; x < x1; ++i) {
        const float w = 4 + Hash01(seed + i) * 6;
        // The last building is cut at x1: with 3 units left, one drawn as 7 wide becomes 3 wide.
        // The offset of 100 gives the height a different draw from the width.
        row.push_back({x, std::min(w, x1 - x), height * (0.35f + Hash01(seed + 100 + i) * 0.75f)});
        x += w + 0.6f;
    }
    return row;
}

std::vector<Vec2> Skyline(float x0, float x1, float height, unsigned seed) {
    std::vector<Vec2> points{{x0, -60}};
    for (const Building& b : Buildings(x0, x1, height, seed)) {
        points.push_back({b.x, b.height});
        points.push_back({b.x + b.width, b.height});
        // Between buildings the outline drops to 0.2 of the height, below the lowest possible roof
        // at 0.35, so the row stays one connected shape.
        points.push_back({b.x + b.width, height * 0.2f});
        points.push_back({std::min(b.x + b.width + 0.6f, x1), height * 0.2f});
    }
    points.push_back({x1, -60});
    // The points were gathered clockwise, up the left side and along the roofs; this turns them
    // the same way round as the hills.
    std::reverse(points.begin(), points.end());
    return points;
}

// Some of each building's windows lit, in no pattern, from the roofs of the row in front
// (the skyline's low line) up to under its own roof.
void AddWindows(Sprite& s, float x0, float x1, float height, unsigned seed, Color lit) {
    constexpr Vec2 kWindow{0.5f, 0.6f};
    constexpr Vec2 kPitch{1.4f, 1.7f};
    constexpr float kLitShare = 0.3f;
    // The counter runs through all the candidate windows of the row, lit or not, so changing the
    // pitch or the margins also changes which ones are lit.
    unsigned n = seed * 7919u;
    for (const Building& b : Buildings(x0, x1, height, seed)) {
        // Windows keep 0.8 from the left wall and more than 0.5 from the right. A building 4 wide
        // gets two columns, at 0.8 and 2.2; one of 1.8 or less gets none.
        for (float x = b.x + 0.8f; x + kWindow.x < b.x + b.width - 0.5f; x += kPitch.x) {
            for (float y = height * 0.2f + 1; y + kWindow.y < b.height - 0.8f; y += kPitch.y) {
                if (Hash01(++n) < kLitShare) {
                    s.shapes.push_back(Rect({x + kWindow.x / 2, y + kWindow.y / 2}, kWindow, lit));
                }
            }
        }
    }
}

// Stacks three narrowing triangles on a trunk. Each is 0.38 of `h` tall but starts only 0.24 above
// the last, so they overlap, and the tip ends at 1.04 of `h`.
void AddPine(Sprite& s, Color leaves, Color trunk, Color caps, float h) {
    s.shapes.push_back(Rect({0, h * 0.1f}, {h * 0.08f, h * 0.2f}, trunk));
    for (int i = 0; i < 3; ++i) {
        const float base = h * (0.18f + 0.24f * static_cast<float>(i));
        const float w = h * (0.42f - 0.1f * static_cast<float>(i));
        s.shapes.push_back(Polygon({{-w, base}, {w, base}, {0, base + h * 0.38f}}, leaves,
                                   Darker(leaves, 0.3f), 0.06f));
        // A caps colour with zero alpha means a tree without caps, which is what the forest
        // passes. The 0.35 fits the tier's own width where the cap begins: 0.25 up a triangle 0.38
        // tall leaves about 0.34 of its base.
        if (caps.a > 0) {
            s.shapes.push_back(Polygon({{-w * 0.35f, base + h * 0.25f},
                                        {w * 0.35f, base + h * 0.25f},
                                        {0, base + h * 0.38f}},
                                       caps));
        }
    }
}

void AddRoundTree(Sprite& s, Color leaves, Color trunk, float h) {
    // The trunk goes up to half the height, well into the crown, which begins at 0.32, so no gap
    // shows between them.
    s.shapes.push_back(Rect({0, h * 0.25f}, {h * 0.1f, h * 0.5f}, trunk));
    s.shapes.push_back(Circle({0, h * 0.62f}, h * 0.3f, leaves, Darker(leaves, 0.3f), 0.06f));
    s.shapes.push_back(
        Circle({-h * 0.18f, h * 0.5f}, h * 0.2f, leaves, Darker(leaves, 0.3f), 0.06f));
    s.shapes.push_back(Circle({h * 0.2f, h * 0.52f}, h * 0.18f, Lighter(leaves, 0.1f)));
}

void AddCactus(Sprite& s, Color body, float h) {
    const Color edge = Darker(body, 0.35f);
    // A corner radius of half the width rounds the ends fully, here and on both arms.
    s.shapes.push_back(
        Polygon(RoundedRect({0, h * 0.45f}, {h * 0.2f, h * 0.9f}, h * 0.1f), body, edge, 0.05f));
    s.shapes.push_back(Polygon(
        RoundedRect({-h * 0.2f, h * 0.5f}, {h * 0.14f, h * 0.35f}, h * 0.07f), body, edge, 0.05f));
    s.shapes.push_back(Polygon(RoundedRect({h * 0.2f, h * 0.62f}, {h * 0.14f, h * 0.3f}, h * 0.07f),
                               body, edge, 0.05f));
}

void AddSpire(Sprite& s, Color rock, float h) {
    // The rock narrows up to about two thirds of its height and widens again to a flat,
    // overhanging top.
    s.shapes.push_back(Polygon({{-h * 0.3f, 0},
                                {h * 0.3f, 0},
                                {h * 0.18f, h * 0.7f},
                                {h * 0.25f, h},
                                {-h * 0.2f, h},
                                {-h * 0.15f, h * 0.6f}},
                               rock, Darker(rock, 0.3f), 0.08f));
    s.shapes.push_back(Rect({0, h * 0.35f}, {h * 0.45f, h * 0.05f}, Darker(rock, 0.15f)));
}

void AddLamp(Sprite& s, Color post, Color light, bool night, float h) {
    s.shapes.push_back(Rect({0, h * 0.5f}, {0.12f, h}, post));
    s.shapes.push_back(Rect({0.3f, h}, {0.7f, 0.12f}, post));
    // The glow is two faint discs added before the lamp itself, so that the light stays crisp on
    // top. Their sizes and offsets are fixed and don't follow `h`.
    if (night) {
        s.shapes.push_back(Circle({0.6f, h - 0.3f}, 1.1f, WithAlpha(Lighter(light, 0.6f), 22)));
        s.shapes.push_back(Circle({0.6f, h - 0.2f}, 0.55f, WithAlpha(Lighter(light, 0.5f), 40)));
    }
    s.shapes.push_back(Circle({0.6f, h - 0.12f}, 0.16f, light));
}

} // namespace

// The surface must hold at least one point, since its ends are read directly, and is expected from
// left to right. The body is closed down to `bottom`, then layers are laid over it at depths that
// follow the surface.
SpritePtr TerrainSprite(const std::vector<Vec2>& surface, float bottom, const Palette& palette) {
    auto s = Make("Terrain");
    std::vector<Vec2> body = surface;
    body.push_back({surface.back().x, bottom});
    body.push_back({surface.front().x, bottom});
    std::reverse(body.begin(), body.end());
    s->shapes.push_back(Polygon(body, palette.groundBody));
    s->shapes.push_back(
        Polygon(Ribbon(surface, kStrataDepth, 0.9f), Darker(palette.groundBody, 0.12f)));
    // This layer starts 4.6 below the surface. The darker band above it ends at 3.1, so plain body
    // colour shows again between the two.
    s->shapes.push_back(Polygon(Ribbon(surface, kStrataDepth + 2.4f, 40), palette.groundDeep));
    s->shapes.push_back(
        Polygon(Ribbon(surface, kStripDepth, kEdgeDepth), Darker(palette.groundTop, 0.35f)));
    s->shapes.push_back(Polygon(Ribbon(surface, 0, kStripDepth), palette.groundTop));
    // The highlight covers the top 0.08 of the strip and so has to come after it.
    s->shapes.push_back(Polygon(Ribbon(surface, 0, 0.08f), Lighter(palette.groundTop, 0.25f)));
    return s;
}

SpritePtr BackdropSprite(Theme theme, Color color, float x0, float x1, float height, unsigned seed,
                         bool night) {
    auto s = Make("Backdrop");
    s->shapes.push_back(Polygon(
        theme == Theme::City ? Skyline(x0, x1, height, seed) : Hills(x0, x1, height, seed), color));
    if (theme == Theme::City && night) {
        // The position, height and seed must be the ones given to Skyline above, or the windows
        // would miss their buildings.
        AddWindows(*s, x0, x1, height, seed, kLitWindow);
    }
    if (theme == Theme::Snow || theme == Theme::Canyon) {
        // Peaks over the hills, in the hills' colour from under their lowest line so that no
        // edge shows, their tops catching the light (snow) or in shade (rock).
        const Color tops = theme == Theme::Snow ? Lighter(color, 0.6f) : Darker(color, 0.12f);
        for (float x = x0 + 20; x < x1; x += 45 + Hash01(seed + static_cast<unsigned>(x)) * 30) {
            const float w = 8 + Hash01(seed + 7 + static_cast<unsigned>(x)) * 6;
            // For a height of 20 and `w` of 8, the peak at 25 falls 13 to its shoulder at 12, so
            // the slope is about 0.62. That makes the foot 15.4 to each side at zero and the cap
            // 3.7 to each side at 19.
            const float slope = w / ((kPeakHeight - kShoulder) * height); // half-width a metre
            const Vec2 peak{x, height * kPeakHeight};
            const float foot = slope * peak.y;
            s->shapes.push_back(Polygon({{x - foot, 0}, {x + foot, 0}, peak}, color));
            const float capY = height * kCapFrom;
            const float cap = slope * (peak.y - capY);
            const float notch = height * kCapNotch;
            // The lower edge zigzags through two notches below capY, while the outer corners lie
            // on the peak's own sides.
            s->shapes.push_back(Polygon({{x - cap, capY},
                                         {x - cap / 3, capY - notch},
                                         {x, capY},
                                         {x + cap / 3, capY - notch},
                                         {x + cap, capY},
                                         peak},
                                        tops));
        }
    }
    return s;
}

SpritePtr CloudSprite(const Palette& palette) {
    auto s = Make("Cloud");
    const Color c = palette.cloud;
    for (Vec2 puff : {Vec2{-1.6f, 0}, Vec2{0, 0.5f}, Vec2{1.5f, 0.1f}, Vec2{0.6f, -0.1f}}) {
        // Only the puff at 0.5 is above the limit and gets the larger radius. With one colour and
        // no outlines, the overlapping circles read as a single cloud.
        s->shapes.push_back(Circle(puff, puff.y > 0.3f ? 1.4f : 1.0f, c));
    }
    // A rounded bar from -1.0 to 0.2 fills the dips between the puffs and evens out the underside.
    s->shapes.push_back(Polygon(RoundedRect({0, -0.4f}, {4.6f, 1.2f}, 0.6f), c));
    return s;
}

SpritePtr SunSprite(const Palette& palette) {
    auto s = Make("Sun");
    // The two translucent discs form a halo that grows stronger towards the solid one, so they go
    // from largest to smallest.
    s->shapes.push_back(Circle({}, 3.4f, WithAlpha(palette.sun, 40)));
    s->shapes.push_back(Circle({}, 2.6f, WithAlpha(palette.sun, 70)));
    s->shapes.push_back(Circle({}, 1.8f, palette.sun));
    if (palette.night) {
        s->shapes.push_back(Circle({0.5f, 0.4f}, 0.35f, Darker(palette.sun, 0.12f)));
        s->shapes.push_back(Circle({-0.6f, -0.3f}, 0.25f, Darker(palette.sun, 0.12f)));
    }
    return s;
}

SpritePtr DecorationSprite(Theme theme, const Palette& p, unsigned variant) {
    auto s = Make("Decoration");
    // The variant alone sets the base height, from 2.4 up to 4.2, and each theme scales it: a
    // forest pine comes out between 3.36 and 5.88.
    const float h = 2.4f + Hash01(variant) * 1.8f;
    switch (theme) {
    case Theme::Countryside:
        AddRoundTree(*s, p.decoration, p.decorationTrim, h);
        break;
    case Theme::Desert:
        AddCactus(*s, p.decoration, h * 0.8f);
        break;
    case Theme::Snow:
        // In snow the trim colour is spent on the caps, so the trunk borrows a darkened ground
        // colour. Elsewhere the trim is the trunk or the lamp's light, and the desert and canyon
        // don't use it.
        AddPine(*s, p.decoration, Darker(p.groundBody, 0.3f), p.decorationTrim, h * 1.2f);
        break;
    case Theme::Forest:
        AddPine(*s, p.decoration, p.decorationTrim, {0, 0, 0, 0}, h * 1.4f);
        break;
    case Theme::Canyon:
        AddSpire(*s, p.decoration, h);
        break;
    case Theme::City:
        // Lamps have a fixed height, so the variant makes no difference in the city.
        AddLamp(*s, p.decoration, p.decorationTrim, p.night, 4.2f);
        break;
    }
    return s;
}

namespace {

SpritePtr MakeCoin() {
    auto s = Make("Coin");
    s->shapes.push_back(Circle({}, 0.5f, {255, 196, 30, 255}, {176, 110, 10, 255}, 0.08f));
    s->shapes.push_back(Circle({}, 0.34f, {255, 220, 80, 255}, {214, 150, 20, 255}, 0.05f));
    s->shapes.push_back(Polygon({{-0.08f, -0.2f}, {0.08f, -0.2f}, {0.08f, 0.2f}, {-0.08f, 0.2f}},
                                {214, 150, 20, 255}));
    s->shapes.push_back(
        Polygon({{-0.34f, 0.12f}, {-0.16f, 0.34f}, {-0.06f, 0.28f}, {-0.28f, 0.04f}},
                {255, 255, 235, 230}));
    return s;
}

} // namespace

// One drawing for every coin, so that the coins share its cached picture and shapes.
SpritePtr CoinSprite() {
    // Made on the first call and kept for the rest of the run; the language guarantees a single
    // construction even if threads arrive together.
    static const SpritePtr coin = MakeCoin();
    return coin;
}

// The car faces right, with the pale headlight at the positive end and the red tail light at the
// other. The wheels are not part of it. Outlines are a darker shade of the given colour, while
// glass and lights keep theirs.
SpritePtr CarBodySprite(Color body) {
    auto s = Make("Car Body");
    const Color edge = Darker(body, 0.55f);
    s->shapes.push_back(Polygon({{-1.9f, -0.35f},
                                 {1.95f, -0.35f},
                                 {2.05f, 0.05f},
                                 {1.7f, 0.35f},
                                 {0.6f, 0.45f},
                                 {0.1f, 1.0f},
                                 {-1.0f, 1.0f},
                                 {-1.55f, 0.45f},
                                 {-1.95f, 0.35f}},
                                body, edge, 0.08f));
    s->shapes.push_back(Polygon({{0.0f, 0.5f}, {0.45f, 0.5f}, {0.02f, 0.9f}, {-0.2f, 0.9f}},
                                {170, 220, 245, 255}, edge, 0.05f));
    s->shapes.push_back(
        Polygon({{-0.95f, 0.5f}, {-0.35f, 0.5f}, {-0.35f, 0.9f}, {-0.9f, 0.9f}, {-1.25f, 0.5f}},
                {150, 205, 235, 255}, edge, 0.05f));
    s->shapes.push_back(Polygon({{-1.9f, 0.02f}, {1.98f, 0.02f}, {1.98f, 0.14f}, {-1.9f, 0.14f}},
                                Lighter(body, 0.45f)));
    s->shapes.push_back(Polygon({{1.75f, 0.1f}, {2.0f, 0.1f}, {1.95f, 0.3f}, {1.7f, 0.3f}},
                                {255, 250, 200, 255}, edge, 0.04f));
    s->shapes.push_back(Polygon({{-1.95f, 0.1f}, {-1.8f, 0.1f}, {-1.8f, 0.3f}, {-1.95f, 0.3f}},
                                {240, 60, 50, 255}, edge, 0.04f));
    return s;
}

SpritePtr WheelSprite() {
    auto s = Make("Wheel");
    s->shapes.push_back(Circle({}, 0.55f, {34, 34, 40, 255}, {12, 12, 16, 255}, 0.07f));
    // The five spokes make the wheel's turning visible, and the small disc after them covers the
    // centre.
    s->shapes.push_back(Circle({}, 0.32f, {190, 196, 206, 255}, {90, 96, 108, 255}, 0.05f, 5));
    s->shapes.push_back(Circle({}, 0.08f, {90, 96, 108, 255}));
    return s;
}

// The colour changes only from row to row, so one pixel of width is enough. Row 0 is the top
// colour.
std::shared_ptr<engine::Texture> SkyTexture(const Palette& p) {
    constexpr int kRows = 128;
    auto t = std::make_shared<engine::Texture>("Sky", 1, kRows);
    for (int y = 0; y < kRows; ++y) {
        // Dividing by one less than the row count makes the last row exactly the bottom colour.
        // Row 64 has k of about 0.504, so a channel going from 100 to 200 gives 150 there, the
        // fraction being cut off.
        const float k = static_cast<float>(y) / (kRows - 1);
        auto mix = [k](uint8_t a, uint8_t b) {
            return static_cast<uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - a) * k);
        };
        t->At(0, y) = {mix(p.skyTop.r, p.skyBottom.r), mix(p.skyTop.g, p.skyBottom.g),
                       mix(p.skyTop.b, p.skyBottom.b), 255};
    }
    return t;
}

std::shared_ptr<engine::Texture> CloudBandTexture(const Palette& p) {
    constexpr int kWidth = 256, kHeight = 64;
    auto t = std::make_shared<engine::Texture>("Cloud Band", kWidth, kHeight);
    const Vec2 puffs[] = {{30, 36}, {52, 30}, {74, 38}, {150, 34}, {170, 26}, {196, 36}, {236, 40}};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            float density = 0;
            for (Vec2 c : puffs) {
                // Distances wrap around, so the band repeats without a seam.
                float dx = std::fabs(static_cast<float>(x) - c.x);
                // For example, x 250 lies 36 from the puff at 30, not 220.
                dx = std::min(dx, kWidth - dx);
                // Stretching the vertical distance flattens each puff into an oval wider than it
                // is high.
                const float dy = (static_cast<float>(y) - c.y) * 1.6f;
                density += std::exp(-(dx * dx + dy * dy) / (2 * 14 * 14));
            }
            // Density under about 0.18 becomes fully clear and above about 0.89 fully dense, which
            // gives the soft puffs a definite edge. Only alpha varies between pixels, up to 0.8 of
            // the cloud colour's own.
            const float a = std::clamp(density * 1.4f - 0.25f, 0.0f, 1.0f);
            t->At(x, y) = {p.cloud.r, p.cloud.g, p.cloud.b,
                           static_cast<uint8_t>(a * static_cast<float>(p.cloud.a) * 0.8f)};
        }
    }
    return t;
}

} // namespace art
