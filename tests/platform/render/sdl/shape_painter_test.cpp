/*
 * Paints the same polygons from their triangles alone and again with columns added, and compares
 * the two canvases pixel by pixel. The triangle picture is the reference, and both go through the
 * same painter, matrix and batch steps, so the geometry handed in is the one thing that differs.
 */
#include "platform/render/sdl/geometry_batch.h"
#include "platform/render/sdl/polygon_columns.h"
#include "platform/render/sdl/shape_painter.h"
#include "platform/render/sdl/triangulate.h"

#include "software_canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kBackground{10, 20, 30, 255};

// Paints `shape` with `geometry` at 40 pixels a unit onto a fresh canvas.
void Paint(testing_support::SoftwareCanvas& canvas, const engine::SpriteShape& shape,
           const engine::ShapeGeometry& geometry) {
    canvas.Clear(kBackground);
    engine::ShapePainter painter;
    painter.SetScreen({static_cast<float>(canvas.width()), static_cast<float>(canvas.height())});
    engine::GeometryBatch batch;
    // The matrix scales and turns y over without rotating, so shapes stay upright. The point (0,
    // 0) lands at pixel (20, 180) and (10, 0) at (420, 180), inside the 440 by 200 canvas.
    painter.Paint(batch, shape, geometry, {40, 0, 0, -40, 20, 180}, {});
    batch.Flush(canvas.renderer());
}

// Upright polygons are filled column by column; the picture is the triangles' one, edges
// aside, with no row left out between a column's rectangle and its caps and no pixel blended
// twice where they meet.
TEST(ShapePainter, UprightPolygonsFilledByColumnsMatchTheirTriangles) {
    const std::vector<Vec2> hills = {{0, 0},    {10, 0},   {10, 2},   {8, 1.4f},
                                     {6, 3.6f}, {4, 1.2f}, {2, 3.1f}, {0, 2}};
    const std::vector<Vec2> hook = {{0, 0}, {9, 0},    {9, 1}, {3, 1.5f},
                                    {3, 2}, {9, 2.5f}, {9, 4}, {0, 3.5f}};
    for (const auto& outline : {hills, hook}) {
        // Opaque paint laid twice looks the same as once; the half transparent fill is the one
        // that reveals a pixel covered twice.
        for (Color fill : {Color{200, 120, 40, 255}, Color{200, 120, 40, 128}}) {
            engine::SpriteShape shape;
            shape.kind = engine::ShapeKind::Polygon;
            shape.points = outline;
            shape.fill = fill;
            engine::ShapeGeometry byTriangles, byColumns;
            engine::Triangulate(outline, byTriangles.triangles);
            // The triangles are supplied here as well, so the columns are an addition to the
            // reference geometry and not a replacement.
            byColumns.triangles = byTriangles.triangles;
            engine::SplitIntoColumns(outline, byColumns.columns);
            testing_support::SoftwareCanvas expected(440, 200), columns(440, 200);
            Paint(expected, shape, byTriangles);
            Paint(columns, shape, byColumns);
            int filled = 0, differing = 0;
            for (int y = 0; y < expected.height(); ++y) {
                for (int x = 0; x < expected.width(); ++x) {
                    filled += expected.At(x, y) == kBackground ? 0 : 1;
                    differing +=
                        testing_support::ChannelDistance(expected.At(x, y), columns.At(x, y)) > 2;
                }
            }
            SCOPED_TRACE(static_cast<int>(fill.a));
            // Keeps two blank canvases from passing as equal. The hills cover 22.6 square units,
            // about 36160 pixels at 1600 a unit.
            EXPECT_GT(filled, 10000);
            // One filled pixel in fifty may differ, about 720 for the hills, which leaves room for
            // the edges but not for missing rows.
            EXPECT_LT(differing, filled / 50);
        }
    }
}

} // namespace
