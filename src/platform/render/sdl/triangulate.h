#pragma once

// Splits a simple polygon (convex or not, either winding) into triangles by ear clipping.
// Terrain outlines are concave, so a fan is not enough.

#include "platform/core/vec.h"

#include <vector>

namespace engine {

// Appends three indices into `points` per triangle to `triangles`.
void Triangulate(const std::vector<Vec2>& points, std::vector<int>& triangles);

float SignedArea(const std::vector<Vec2>& points);

} // namespace engine
