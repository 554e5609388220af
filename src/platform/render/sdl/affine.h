#pragma once

// A 2D affine map: the transform from a shape's local units to the screen.

#include "platform/core/vec.h"

#include <cmath>

namespace engine {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The length a unit of local space takes on average, for line widths and circle detail.
    float MeanScale() const { return std::sqrt(std::fabs(a * d - b * c)); }
    // Not turned: axis-aligned rectangles stay axis-aligned.
    bool Upright() const { return b == 0 && c == 0; }

    // This map applied after `inner`.
    Affine2 operator*(const Affine2& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    // Scale, then rotate (degrees, counter-clockwise), then translate.
    static Affine2 Trs(Vec2 translation, float degrees, Vec2 scale) {
        const float cs = std::cos(degrees * kDegToRad);
        const float sn = std::sin(degrees * kDegToRad);
        return {cs * scale.x, sn * scale.x,  -sn * scale.y,
                cs * scale.y, translation.x, translation.y};
    }
};

} // namespace engine
