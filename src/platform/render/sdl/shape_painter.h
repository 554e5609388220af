#pragma once

// Turns the flat-vector shapes of a sprite into triangles on the screen: filled polygons,
// rectangles and circles, their outlines, and the spokes that show a wheel turning.

#include "platform/render/sdl/affine.h"
#include "platform/render/sdl/geometry_batch.h"
#include "platform/render/sdl/rect_merger.h"
#include "platform/render/sdl/sprite_geometry_cache.h"
#include "platform/render/sprite.h"

#include <vector>

namespace engine {

class ShapePainter {
public:
    // `geometry` is the polygon's (ignored for other kinds).
    void Paint(GeometryBatch& batch, const SpriteShape& shape, const ShapeGeometry& geometry,
               const Affine2& toScreen, Color tint);
    // A convex rounded rectangle, the HUD panels' shape; corners in pixels.
    void PaintRoundedRect(GeometryBatch& batch, Vec2 min, Vec2 max, float radius, Color fill,
                          Color outline, float outlineWidth);
    static int CircleSegments(float radiusPixels);
    // Pixels outside it are not drawn, so what lies wholly outside can be left out.
    void SetScreen(Vec2 size) { screen_ = size; }
    // Smooth edges: every border fades to clear over a pixel outside the shape.
    void SetSmoothEdges(bool smooth) { smooth_ = smooth; }

private:
    void PaintPolygon(GeometryBatch& batch, const SpriteShape& shape, const ShapeGeometry& geometry,
                      const Affine2& toScreen, Color fill);
    void PaintColumn(GeometryBatch& batch, const Column& column, const Affine2& toScreen,
                     Color fill);
    void PaintCircle(GeometryBatch& batch, const SpriteShape& shape, const Affine2& toScreen,
                     Color fill, Color outline);
    void PaintSpokes(GeometryBatch& batch, const SpriteShape& shape, const Affine2& toScreen,
                     Color color);
    // The smooth border of the closed outline in scratch_: a band from `offset` pixels outside
    // it, in `color`, to a pixel further out, clear. Outlines fade from their outer side.
    void Fringe(GeometryBatch& batch, float offset, Color color);
    void SmoothBorder(GeometryBatch& batch, Color fill, Color outline, float outlineWidth);

    std::vector<Vec2> scratch_;
    RectMerger rects_;
    std::vector<Vec2> normals_;
    Vec2 screen_{1e30f, 1e30f};
    bool smooth_ = false;
};

} // namespace engine
