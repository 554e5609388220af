/*
 * Builds the polygon that shows part of a filled image. A horizontal fill is a rectangle cut at
 * its right side; a radial one starts at the centre and the top, then follows the square or circle
 * round to the end angle.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The point on the square's border (-1..1) at `turns` of a turn clockwise from the top.
Vec2 BorderPoint(float turns) {
    const float angle = turns * 6.2831853f;
    const Vec2 dir{std::sin(angle), std::cos(angle)};
    // The larger of the two parts is at least 0.707, so this never divides by zero; at 1/8 of a
    // turn it scales (0.707, 0.707) to the corner (1, 1).
    const float reach = 1 / std::max(std::fabs(dir.x), std::fabs(dir.y));
    return dir * reach;
}

constexpr float kRoundStep = 1.0f / 64;

Vec2 CirclePoint(float turns) {
    const float angle = turns * 6.2831853f;
    return {std::sin(angle), std::cos(angle)};
}

} // namespace

void FillPolygon(const UiRect& rect, FillMethod method, float amount, bool clockwise,
                 std::vector<Vec2>& polygon, bool round) {
    polygon.clear();
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) {
        return;
    }
    if (method == FillMethod::Horizontal) {
        const float right = rect.min.x + rect.Size().x * amount;
        polygon = {rect.min, {right, rect.min.y}, {right, rect.max.y}, {rect.min.x, rect.max.y}};
        return;
    }
    const Vec2 centre = rect.Centre();
    const Vec2 half = rect.Size() * 0.5f;
    auto place = [&](Vec2 unit) {
        return Vec2{centre.x + (clockwise ? unit.x : -unit.x) * half.x, centre.y + unit.y * half.y};
    };
    polygon.push_back(centre);
    polygon.push_back(place({0, 1}));
    if (round) {
        for (float turn = kRoundStep; turn < amount; turn += kRoundStep) {
            polygon.push_back(place(CirclePoint(turn)));
        }
        polygon.push_back(place(CirclePoint(amount)));
        return;
    }
    // The square's corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn.
    for (float corner = 0.125f; corner < amount; corner += 0.25f) {
        polygon.push_back(place(BorderPoint(corner)));
    }
    // The end point follows the corners passed: 0.3 gives centre, top, the 1/8 corner and the
    // border point at 0.3.
    polygon.push_back(place(BorderPoint(amount)));
}

} // namespace engine
