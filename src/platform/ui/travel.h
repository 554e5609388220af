#pragma once

// How far an analog control is pressed, 0..1, from a raw reading 0..1: a small dead zone at
// rest, so a trigger's slack or a finger's edge reads as nothing, and a small zone at the end
// that reads as fully pressed, so every full press is exactly 1.

#include <algorithm>

namespace engine {

inline constexpr float kTravelDeadZone = 0.08f;
inline constexpr float kTravelFullZone = 0.05f;

constexpr float ShapedTravel(float raw) {
    if (raw <= kTravelDeadZone) {
        return 0;
    }
    if (raw >= 1 - kTravelFullZone) {
        return 1;
    }
    return std::min(1.0f, (raw - kTravelDeadZone) / (1 - kTravelFullZone - kTravelDeadZone));
}

} // namespace engine
