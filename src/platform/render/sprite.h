#pragma once

// Sprites are flat-vector drawings made by the game's own code: a list of filled shapes with
// optional outlines, in the sprite's local units (1 unit = 1 metre of the world).

#include "platform/core/vec.h"
#include "platform/render/color.h"

#include <string>
#include <vector>

namespace engine {

enum class ShapeKind { Polygon, Circle, Rectangle };

struct SpriteShape {
    ShapeKind kind = ShapeKind::Rectangle;
    std::vector<Vec2> points; // Polygon, counter-clockwise
    float radius = 0.5f;      // Circle
    Vec2 size{1, 1};          // Rectangle, centred on `offset`
    Vec2 offset;              // Circle and Rectangle centre
    Color fill{};
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0.05f;
    int spokes = 0; // Circle: spokes drawn so that its rotation shows
};

struct Sprite {
    std::string name;
    std::vector<SpriteShape> shapes;
};

} // namespace engine
