#pragma once

// Turns the flat-vector shapes of a sprite into triangles on the screen: filled polygons,
// rectangles and circles, their outlines, and the spokes that show a wheel turning.

#include "platform/render/affine.h"
#include "platform/render/geometry_batch.h"
#include "platform/render/sprite.h"

#include <vector>

namespace engine {

class ShapePainter {
public:
    // `triangles` is the polygon's triangulation (ignored for other kinds).
    void Paint(GeometryBatch& batch, const SpriteShape& shape, const std::vector<int>& triangles,
               const Affine2& toScreen, Color tint);
    // A convex rounded rectangle, the HUD panels' shape; corners in pixels.
    void PaintRoundedRect(GeometryBatch& batch, Vec2 min, Vec2 max, float radius, Color fill,
                          Color outline, float outlineWidth);
    static int CircleSegments(float radiusPixels);

private:
    void PaintPolygon(GeometryBatch& batch, const SpriteShape& shape,
                      const std::vector<int>& triangles, const Affine2& toScreen, Color fill);
    void PaintCircle(GeometryBatch& batch, const SpriteShape& shape, const Affine2& toScreen,
                     Color fill, Color outline);
    void PaintSpokes(GeometryBatch& batch, const SpriteShape& shape, const Affine2& toScreen,
                     Color color);

    std::vector<Vec2> scratch_;
};

} // namespace engine
