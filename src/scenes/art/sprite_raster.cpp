/*
 * Samples a sprite once per pixel and writes the blended colours into a new square texture.
 * RasterizeSprite first grows a box around the shapes with Bounds, derives the scale from it, then
 * tests each pixel's centre against every shape with Inside and lays the hits over the background
 * with Over. Later shapes therefore cover earlier ones, and edges are not smoothed.
 */
#include "scenes/art/sprite_raster.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

using engine::ShapeKind;
using engine::SpriteShape;
using engine::Vec2;

constexpr float kMargin = 0.1f; // of the side, on each edge

bool Inside(const SpriteShape& s, Vec2 p) {
    switch (s.kind) {
    case ShapeKind::Circle: {
        const float dx = p.x - s.offset.x;
        const float dy = p.y - s.offset.y;
        return dx * dx + dy * dy <= s.radius * s.radius;
    }
    case ShapeKind::Rectangle:
        return std::abs(p.x - s.offset.x) <= s.size.x / 2 &&
               std::abs(p.y - s.offset.y) <= s.size.y / 2;
    case ShapeKind::Polygon:
        break;
    }
    // Even-odd rule: a ray towards larger x flips the answer at each edge it crosses. With no
    // points the size - 1 wraps, but the loop does not run and the result is false.
    bool inside = false;
    for (size_t i = 0, j = s.points.size() - 1; i < s.points.size(); j = i++) {
        const Vec2 a = s.points[i];
        const Vec2 b = s.points[j];
        // The first test passes only if the edge's ends lie on different sides of p.y, which also
        // keeps b.y - a.y from being zero in the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// Only widens the box it is given, so the caller must start with low above high.
void Bounds(const SpriteShape& s, Vec2& low, Vec2& high) {
    const auto grow = [&](Vec2 p) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    };
    if (s.kind == ShapeKind::Polygon) {
        std::for_each(s.points.begin(), s.points.end(), grow);
        return;
    }
    const Vec2 half = s.kind == ShapeKind::Circle ? Vec2{s.radius, s.radius} : s.size * 0.5f;
    grow(s.offset - half);
    grow(s.offset + half);
}

engine::Color Over(engine::Color top, engine::Color under) {
    const float a = top.a / 255.0f;
    const auto mix = [a](uint8_t t, uint8_t u) {
        return static_cast<uint8_t>(std::lround(t * a + u * (1 - a)));
    };
    // The result is opaque whatever the inputs' alpha, so the background's own alpha survives only
    // where no shape is hit.
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 255};
}

} // namespace

std::shared_ptr<engine::Texture> RasterizeSprite(const engine::Sprite& sprite, int size,
                                                 engine::Color background) {
    auto texture = std::make_shared<engine::Texture>(sprite.name + " Picture", size, size);
    Vec2 low{1e9f, 1e9f};
    Vec2 high{-1e9f, -1e9f};
    for (const SpriteShape& s : sprite.shapes) {
        Bounds(s, low, high);
    }
    const Vec2 centre = (low + high) * 0.5f;
    // The longer side takes 80% of the picture: a sprite 4 units wide gives a span of 5. One span
    // for both axes keeps the proportions.
    const float span = std::max(high.x - low.x, high.y - low.y) / (1 - 2 * kMargin);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Adding 0.5 samples the pixel's centre. Y is subtracted because rows run downwards
            // while sprite y runs up.
            const Vec2 p{centre.x + ((x + 0.5f) / size - 0.5f) * span,
                         centre.y - ((y + 0.5f) / size - 0.5f) * span};
            engine::Color c = background;
            for (const SpriteShape& s : sprite.shapes) {
                if (Inside(s, p)) {
                    c = Over(s.fill, c);
                }
            }
            texture->At(x, y) = c;
        }
    }
    return texture;
}

} // namespace art
