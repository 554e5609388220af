/*
 * Builds sprite shapes from plain numbers and derives one colour from another, keeping no state
 * between calls. The shape builders set the fields that go with their kind and leave the rest at
 * their defaults, while RoundedRect returns bare points to pass on to Polygon.
 */
#include "scenes/art/shapes.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Clamps before the cast, since converting a float outside the byte's range is undefined. The
// fraction is dropped, so 227.5 becomes 227.
uint8_t Channel(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

} // namespace

Color Darker(Color c, float amount) {
    const float k = 1 - amount;
    return {Channel(c.r * k), Channel(c.g * k), Channel(c.b * k), c.a};
}

Color Lighter(Color c, float amount) {
    // Moves each channel part of the way to 255: 200 with amount 0.5 gains half of the remaining
    // 55.
    return {Channel(c.r + (255 - c.r) * amount), Channel(c.g + (255 - c.g) * amount),
            Channel(c.b + (255 - c.b) * amount), c.a};
}

Color WithAlpha(Color c, uint8_t alpha) {
    return {c.r, c.g, c.b, alpha};
}

SpriteShape Polygon(std::vector<Vec2> points, Color fill, Color outline, float outlineWidth) {
    SpriteShape s;
    s.kind = engine::ShapeKind::Polygon;
    s.points = std::move(points);
    s.fill = fill;
    s.outline = outline;
    s.outlineWidth = outlineWidth;
    return s;
}

SpriteShape Circle(Vec2 centre, float radius, Color fill, Color outline, float outlineWidth,
                   int spokes) {
    SpriteShape s;
    s.kind = engine::ShapeKind::Circle;
    s.offset = centre;
    s.radius = radius;
    s.fill = fill;
    s.outline = outline;
    s.outlineWidth = outlineWidth;
    s.spokes = spokes;
    return s;
}

SpriteShape Rect(Vec2 centre, Vec2 size, Color fill) {
    SpriteShape s;
    s.kind = engine::ShapeKind::Rectangle;
    s.offset = centre;
    s.size = size;
    s.fill = fill;
    return s;
}

std::vector<Vec2> RoundedRect(Vec2 centre, Vec2 size, float radius, int segments) {
    const Vec2 h = size * 0.5f;
    // A radius above half the shorter side would make the corner centres cross.
    radius = std::min({radius, h.x, h.y});
    const Vec2 corners[] = {{h.x - radius, h.y - radius},
                            {-h.x + radius, h.y - radius},
                            {-h.x + radius, -h.y + radius},
                            {h.x - radius, -h.y + radius}};
    std::vector<Vec2> points;
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i < segments; ++i) {
            // Dividing by segments - 1 puts a point on both ends of each quarter turn, so segments
            // must be at least 2; 5 gives steps of 22.5 degrees.
            const float a = 1.5707963f * (static_cast<float>(c) +
                                          static_cast<float>(i) / static_cast<float>(segments - 1));
            points.push_back(centre + corners[c] +
                             Vec2{std::cos(a) * radius, std::sin(a) * radius});
        }
    }
    return points;
}

} // namespace art
