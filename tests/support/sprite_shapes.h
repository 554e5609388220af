#pragma once

// Shapes of a sprite, built in a line for the drawing tests.

#include "platform/render/sprite.h"

namespace testing_support {

inline engine::SpriteShape Circle(engine::Vec2 centre, float radius, engine::Color fill,
                                  engine::Color outline = {}, float outlineWidth = 0) {
    engine::SpriteShape shape;
    shape.kind = engine::ShapeKind::Circle;
    shape.offset = centre;
    shape.radius = radius;
    shape.fill = fill;
    shape.outline = outline;
    shape.outlineWidth = outlineWidth;
    return shape;
}

} // namespace testing_support
