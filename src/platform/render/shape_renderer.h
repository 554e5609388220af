#pragma once

// Draws a filled shape with an optional outline in its object's space: the flat-vector art of
// the game (car bodies, wheels, terrain, coins, HUD panels).

#include "platform/core/component.h"
#include "platform/core/vec.h"
#include "platform/render/color.h"

#include <vector>

namespace engine {

enum class ShapeKind { Polygon, Circle, Rectangle };

class ShapeRenderer : public Component {
public:
    ShapeKind kind = ShapeKind::Rectangle;
    std::vector<Vec2> points; // Polygon, counter-clockwise, in local units
    float radius = 0.5f;      // Circle
    Vec2 size{1, 1};          // Rectangle, centred on the object
    Color fill{};
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0.05f;
    int spokes = 0; // Circle: spokes drawn so that rotation shows
    int sortingOrder = 0;
};

} // namespace engine
