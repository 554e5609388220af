#include "scenes/terrain/ground_outline.h"

#include <cmath>

namespace scenes {
namespace {

// Whether every sample strictly between `from` and `to` lies within `tolerance` of the straight
// line joining them, measured up or down.
bool Straight(const HeightProfile& profile, int from, int to, float tolerance) {
    const float rise = profile.heights[to] - profile.heights[from];
    const float run = static_cast<float>(to - from);
    for (int i = from + 1; i < to; ++i) {
        const float onLine = profile.heights[from] + rise * static_cast<float>(i - from) / run;
        if (std::fabs(profile.heights[i] - onLine) > tolerance) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<engine::Vec2> GroundOutline(const HeightProfile& profile, float tolerance) {
    std::vector<engine::Vec2> outline;
    const int count = static_cast<int>(profile.heights.size());
    if (count == 0) {
        return outline;
    }
    int from = 0;
    outline.push_back({profile.XAt(from), profile.heights[from]});
    while (from < count - 1) {
        int to = from + 1;
        while (to + 1 < count && Straight(profile, from, to + 1, tolerance)) {
            ++to;
        }
        outline.push_back({profile.XAt(to), profile.heights[to]});
        from = to;
    }
    return outline;
}

} // namespace scenes
