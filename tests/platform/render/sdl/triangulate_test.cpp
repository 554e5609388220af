/*
 * Triangulates concave outlines, one of them in both windings, and checks that the triangles'
 * areas add up to the outline's.
 */
#include "platform/render/sdl/triangulate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(Triangulate, ConcaveOutlinesOfEitherWindingCoverTheirArea) {
    // Four of the arrow's corners lie on the line y = 0, so corners in a straight line are covered
    // too.
    const std::vector<engine::Vec2> arrow = {{-0.24f, 0},    {0, 0.26f},      {0.24f, 0}, {0.1f, 0},
                                             {0.1f, -0.24f}, {-0.1f, -0.24f}, {-0.1f, 0}};
    const std::vector<engine::Vec2> hill = {{0, 0}, {4, 0}, {4, 2}, {3, 1}, {2, 3}, {1, 1}, {0, 2}};
    for (const auto& outline :
         {arrow, hill, std::vector<engine::Vec2>(hill.rbegin(), hill.rend())}) {
        std::vector<int> triangles;
        engine::Triangulate(outline, triangles);
        ASSERT_EQ(triangles.size() % 3, 0u);
        float covered = 0;
        for (size_t i = 0; i < triangles.size(); i += 3) {
            // Absolute areas are summed, so triangles that overlap or reach outside raise the
            // total instead of cancelling out.
            covered += std::fabs(engine::SignedArea(
                {outline[triangles[i]], outline[triangles[i + 1]], outline[triangles[i + 2]]}));
        }
        EXPECT_NEAR(covered, std::fabs(engine::SignedArea(outline)), 1e-4);
    }
}

} // namespace
