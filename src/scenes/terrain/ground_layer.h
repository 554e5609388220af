#pragma once

// The ground's own layer, so that parts which have no business with the ground (a pickup
// trigger) can leave it out of what they meet.

#include <cstdint>

namespace scenes {

inline constexpr int kGroundLayer = 10;
inline constexpr const char* kGroundLayerName = "Ground";
inline constexpr uint32_t kGroundMask = 1u << kGroundLayer;

} // namespace scenes
