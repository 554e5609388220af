#pragma once

// Fills the side-by-side pixel rectangles of a polygon's columns. Under a run of touching
// columns, the part all of them cover becomes one SDL rectangle fill, the rest of each column
// two triangles: SDL's software renderer fills a wide rectangle several times faster than
// triangles, but pays for every rectangle and every row of it, so narrow ones stay triangles.

#include "platform/render/color.h"

#include <cstddef>
#include <vector>

namespace engine {

class GeometryBatch;

class RectMerger {
public:
    // Pixels [left, right) × [top, bottom); rectangles do not overlap.
    void Add(int left, int right, int top, int bottom);
    // Adds the rectangles to `batch` in `color` and starts again.
    void Flush(GeometryBatch& batch, Color color);

private:
    struct Rect {
        int left, right, top, bottom;
    };
    void FlushRun(size_t first, size_t end, GeometryBatch& batch, Color color);

    std::vector<Rect> added_;
};

} // namespace engine
