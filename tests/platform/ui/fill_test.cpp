/*
 * Checks the polygon that a partly filled image is cut to, by its area and by the point where it
 * ends. A second test covers the empty fill and the round one.
 */
#include "platform/render/sdl/triangulate.h"
#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::FillMethod;
using engine::UiRect;
using engine::Vec2;

struct FillCase {
    FillMethod method;
    float amount;
    bool clockwise;
    float shownFraction; // of the rectangle's area
    Vec2 lastPoint;      // where the fill ends
};

TEST(FillAmount, ShowsThatPartOfTheImage) {
    const UiRect rect{{0, 0}, {200, 100}};
    // Here y = 100 is the top. An eighth of the radial fill ends in the corner although the
    // rectangle is not square: the triangle from the centre over the top middle to that corner has
    // area 2500, an eighth of 20000.
    const FillCase cases[] = {
        {FillMethod::Horizontal, 0.25f, true, 0.25f, {0, 100}},
        {FillMethod::Horizontal, 1, true, 1, {0, 100}},
        {FillMethod::Horizontal, 1.5f, true, 1, {0, 100}}, // clamped
        // Radial: clockwise from the top, so a quarter reaches the middle of the right edge.
        {FillMethod::Radial360, 0.125f, true, 0.125f, {200, 100}},
        {FillMethod::Radial360, 0.25f, true, 0.25f, {200, 50}},
        {FillMethod::Radial360, 0.5f, true, 0.5f, {100, 0}},
        {FillMethod::Radial360, 0.75f, true, 0.75f, {0, 50}},
        {FillMethod::Radial360, 0.25f, false, 0.25f, {0, 50}},
        {FillMethod::Radial360, 1, true, 1, {100, 100}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.method) << " " << c.amount);
        std::vector<Vec2> polygon;
        engine::FillPolygon(rect, c.method, c.amount, c.clockwise, polygon);
        // The sign of the area depends on the winding, so only its size is compared.
        EXPECT_NEAR(std::fabs(engine::SignedArea(polygon)) / (200 * 100), c.shownFraction, 1e-4);
        EXPECT_NEAR(polygon.back().x, c.lastPoint.x, 1e-3);
        EXPECT_NEAR(polygon.back().y, c.lastPoint.y, 1e-3);
    }
}

TEST(FillAmount, NothingAtZeroAndARoundFillStaysInsideTheEllipse) {
    // Starts with a point in it, to show that an empty fill clears the list.
    std::vector<Vec2> polygon{{1, 1}};
    engine::FillPolygon({{0, 0}, {100, 100}}, FillMethod::Radial360, 0, true, polygon);
    EXPECT_TRUE(polygon.empty());
    engine::FillPolygon({{0, 0}, {100, 100}}, FillMethod::Radial360, 0.5f, true, polygon, true);
    for (size_t i = 1; i < polygon.size(); ++i) {
        EXPECT_NEAR((polygon[i] - Vec2{50, 50}).Length(), 50, 1e-3);
    }
    // Straight edges cut a little off the curve; 15 is about 0.4% of the half disc's 3927.
    EXPECT_NEAR(std::fabs(engine::SignedArea(polygon)), 3.14159f * 50 * 50 / 2, 15);
}

} // namespace
