#pragma once

// Small helpers for drawing sprites out of shapes.

#include "platform/render/sprite.h"

#include <vector>

namespace art {

using engine::Color;
using engine::SpriteShape;
using engine::Vec2;

Color Darker(Color c, float amount);
Color Lighter(Color c, float amount);
Color WithAlpha(Color c, uint8_t alpha);

SpriteShape Polygon(std::vector<Vec2> points, Color fill, Color outline = {0, 0, 0, 0},
                    float outlineWidth = 0.05f);
SpriteShape Circle(Vec2 centre, float radius, Color fill, Color outline = {0, 0, 0, 0},
                   float outlineWidth = 0.05f, int spokes = 0);
SpriteShape Rect(Vec2 centre, Vec2 size, Color fill);
// Corner arcs of `segments` points each, counter-clockwise from the right edge.
std::vector<Vec2> RoundedRect(Vec2 centre, Vec2 size, float radius, int segments = 5);

} // namespace art
