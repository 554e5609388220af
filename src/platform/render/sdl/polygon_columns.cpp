#include "platform/render/sdl/polygon_columns.h"

#include <algorithm>

namespace engine {
namespace {

struct Crossing {
    float middle, y0, y1; // the edge's y at the column's middle, start and end
};

float YAt(Vec2 a, Vec2 b, float x) {
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

// The edges over the whole of [x0, x1], bottom to top; no corner lies strictly inside it.
void CrossingsOf(const std::vector<Vec2>& points, float x0, float x1,
                 std::vector<Crossing>& crossings) {
    crossings.clear();
    const float middle = (x0 + x1) * 0.5f;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        if (std::min(a.x, b.x) <= x0 && std::max(a.x, b.x) >= x1) {
            crossings.push_back({YAt(a, b, middle), YAt(a, b, x0), YAt(a, b, x1)});
        }
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& p, const Crossing& q) { return p.middle < q.middle; });
}

} // namespace

void SplitIntoColumns(const std::vector<Vec2>& points, std::vector<Column>& columns) {
    columns.clear();
    std::vector<float> xs;
    for (Vec2 p : points) {
        xs.push_back(p.x);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<Crossing> crossings;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        CrossingsOf(points, xs[i], xs[i + 1], crossings);
        // Inside and outside alternate from the bottom up.
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            const Crossing& low = crossings[k];
            const Crossing& high = crossings[k + 1];
            columns.push_back({xs[i], xs[i + 1], low.y0, low.y1, high.y0, high.y1});
        }
    }
}

} // namespace engine
