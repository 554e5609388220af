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

// Kept between calls, so splitting a polygon allocates nothing once they have grown.
struct Scratch {
    std::vector<float> xs;
    std::vector<int> edgesByLeft;
    std::vector<int> spanning; // in edge order
    std::vector<Crossing> crossings;
};

} // namespace

// A sweep from left to right: the edges spanning a column are those begun at or before its
// left side and not yet ended there, so each edge is added and dropped once.
void SplitIntoColumns(const std::vector<Vec2>& points, std::vector<Column>& columns) {
    thread_local Scratch s;
    columns.clear();
    const int n = static_cast<int>(points.size());
    auto from = [&](int e) { return points[static_cast<size_t>(e)]; };
    auto to = [&](int e) { return points[static_cast<size_t>((e + 1) % n)]; };
    auto left = [&](int e) { return std::min(from(e).x, to(e).x); };
    auto right = [&](int e) { return std::max(from(e).x, to(e).x); };

    s.xs.clear();
    s.edgesByLeft.clear();
    for (int e = 0; e < n; ++e) {
        s.xs.push_back(points[static_cast<size_t>(e)].x);
        s.edgesByLeft.push_back(e);
    }
    std::sort(s.xs.begin(), s.xs.end());
    s.xs.erase(std::unique(s.xs.begin(), s.xs.end()), s.xs.end());
    std::sort(s.edgesByLeft.begin(), s.edgesByLeft.end(),
              [&](int a, int b) { return left(a) < left(b); });
    s.spanning.clear();
    size_t next = 0;
    for (size_t i = 0; i + 1 < s.xs.size(); ++i) {
        const float x0 = s.xs[i], x1 = s.xs[i + 1];
        // Every edge ends on a corner's x, so one that reaches past x0 reaches x1.
        std::erase_if(s.spanning, [&](int e) { return right(e) <= x0; });
        for (; next < s.edgesByLeft.size() && left(s.edgesByLeft[next]) <= x0; ++next) {
            const int e = s.edgesByLeft[next];
            if (right(e) > x0) {
                s.spanning.insert(std::upper_bound(s.spanning.begin(), s.spanning.end(), e), e);
            }
        }
        const float middle = (x0 + x1) * 0.5f;
        s.crossings.clear();
        for (int e : s.spanning) {
            s.crossings.push_back(
                {YAt(from(e), to(e), middle), YAt(from(e), to(e), x0), YAt(from(e), to(e), x1)});
        }
        std::sort(s.crossings.begin(), s.crossings.end(),
                  [](const Crossing& p, const Crossing& q) { return p.middle < q.middle; });
        // Inside and outside alternate from the bottom up.
        for (size_t k = 0; k + 1 < s.crossings.size(); k += 2) {
            const Crossing& low = s.crossings[k];
            const Crossing& high = s.crossings[k + 1];
            columns.push_back({x0, x1, low.y0, low.y1, high.y0, high.y1});
        }
    }
}

} // namespace engine
