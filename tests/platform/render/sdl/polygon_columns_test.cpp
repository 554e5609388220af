/*
 * Splits outlines into vertical columns and checks their number, their total area against the
 * outline's, their order by left edge and that none is turned inside out.
 */
#include "platform/render/sdl/polygon_columns.h"
#include "platform/render/sdl/triangulate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Vec2;

float Area(const std::vector<engine::Column>& columns) {
    float area = 0;
    for (const engine::Column& c : columns) {
        // A column is a trapezoid: its width times the mean of its left and right heights.
        area += (c.x1 - c.x0) * ((c.top0 - c.bottom0) + (c.top1 - c.bottom1)) * 0.5f;
    }
    return area;
}

TEST(PolygonColumns, ColumnsCoverThePolygonOnceInOrderOfX) {
    const std::vector<Vec2> square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    const std::vector<Vec2> hill = {{0, 0}, {4, 0}, {4, 2}, {3, 1}, {2, 3}, {1, 1}, {0, 2}};
    // A C: right of its back, one column per arm.
    const std::vector<Vec2> hook = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {3, 2}, {3, 3}, {0, 3}};
    struct Case {
        std::vector<Vec2> outline;
        size_t columns;
    };
    // The hill's corners at x 1, 2 and 3 cut it into four columns with areas 1.5, 2, 2 and 1.5,
    // together 7. The reversed outline has to give the same number.
    for (const Case& c :
         {Case{square, 1}, Case{hill, 4}, Case{{hill.rbegin(), hill.rend()}, 4}, Case{hook, 3}}) {
        std::vector<engine::Column> columns;
        engine::SplitIntoColumns(c.outline, columns);
        EXPECT_EQ(columns.size(), c.columns);
        EXPECT_NEAR(Area(columns), std::fabs(engine::SignedArea(c.outline)), 1e-4);
        for (size_t i = 1; i < columns.size(); ++i) {
            EXPECT_LE(columns[i - 1].x0, columns[i].x0);
        }
        for (const engine::Column& column : columns) {
            // A column must have some width, but its top and bottom may meet at a side, so it can
            // taper to a point.
            EXPECT_LT(column.x0, column.x1);
            EXPECT_LE(column.bottom0, column.top0);
            EXPECT_LE(column.bottom1, column.top1);
        }
    }
}

} // namespace
