#pragma once

// The car's ramps: x moves toward `target` by the share rate × dt of the gap, that share
// kept within 0..1, so a ramp never overshoots nor runs backwards.

#include <algorithm>

inline float Ease(float x, float target, float rate, float dt) {
    const float c = std::clamp(rate * dt, 0.0f, 1.0f);
    return x + (target - x) * c;
}
