/*
 * Gathers pixel rectangles, sorts them by left edge and splits them into runs where one's right
 * side is the next one's left. A run wide enough, with rows common to all its columns, gives one
 * fill for those rows and quads for what is left above and below. Flush empties the list, so one
 * merger serves polygon after polygon.
 */
#include "platform/render/sdl/rect_merger.h"

#include "platform/render/sdl/geometry_batch.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kWideRect = 128; // pixels; narrower shared parts stay triangles

void AddQuad(GeometryBatch& batch, int left, int right, int top, int bottom, Color color) {
    if (right <= left || bottom <= top) {
        return;
    }
    const auto l = static_cast<float>(left), r = static_cast<float>(right);
    const auto t = static_cast<float>(top), b = static_cast<float>(bottom);
    batch.AddQuad({l, t}, {r, t}, {r, b}, {l, b}, color);
}

} // namespace

void RectMerger::Add(int left, int right, int top, int bottom) {
    if (right > left && bottom > top) {
        added_.push_back({left, right, top, bottom});
    }
}

void RectMerger::Flush(GeometryBatch& batch, Color color) {
    std::sort(added_.begin(), added_.end(),
              [](const Rect& a, const Rect& b) { return a.left < b.left; });
    size_t first = 0;
    // Goes one past the last rectangle so that the final run is flushed too; with nothing added
    // the loop does not start.
    for (size_t i = 1; i <= added_.size(); ++i) {
        if (i == added_.size() || added_[i].left != added_[i - 1].right) {
            FlushRun(first, i, batch, color);
            first = i;
        }
    }
    added_.clear();
}

void RectMerger::FlushRun(size_t first, size_t end, GeometryBatch& batch, Color color) {
    int top = added_[first].top, bottom = added_[first].bottom;
    for (size_t i = first; i < end; ++i) {
        top = std::max(top, added_[i].top);
        bottom = std::min(bottom, added_[i].bottom);
    }
    const int left = added_[first].left, right = added_[end - 1].right;
    if (right - left < kWideRect || bottom <= top) {
        top = bottom; // nothing shared worth a fill: each column whole
    } else {
        batch.AddRect(left, top, right - left, bottom - top, color);
    }
    // When top equals bottom the two quads meet there: a column of rows 0 to 10 split at 6 gives 0
    // to 6 and 6 to 10.
    for (size_t i = first; i < end; ++i) {
        const Rect& r = added_[i];
        AddQuad(batch, r.left, r.right, r.top, std::min(top, r.bottom), color);
        AddQuad(batch, r.left, r.right, std::max(bottom, r.top), r.bottom, color);
    }
}

} // namespace engine
