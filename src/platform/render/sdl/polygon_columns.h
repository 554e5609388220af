#pragma once

// A simple polygon cut into vertical columns at its corners' x. Drawn upright, a column is a
// rectangle with a slanted cap above and below: SDL's software renderer fills rectangles at
// memory speed, while a long thin triangle costs it every pixel of its bounding box.

#include "platform/core/vec.h"

#include <vector>

namespace engine {

// The part of the polygon between a lower and an upper edge from x0 to x1.
struct Column {
    float x0, x1;
    float bottom0, bottom1; // the lower edge's y at x0 and x1
    float top0, top1;
};

// Replaces `columns` with the polygon's, ordered by x.
void SplitIntoColumns(const std::vector<Vec2>& points, std::vector<Column>& columns);

} // namespace engine
