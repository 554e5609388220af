#pragma once

// The project's layers for cars. Every collider of a car (hull, wheels, pickup trigger) sits on
// the engine's ignore-ray-cast layer, so no car's ground probe sees a car, its own or another:
// the probe measures the distance to the track. Opponents' listed parts move to
// "IgnoreRaycast1" (the race start's marking); only parts without solid colliders are listed.
// Cars pass through one another: the two car layers never meet themselves or each other.
// What a car's pickup trigger collects sits on "Pickups", which meets nothing but the two car
// layers; a car's solid parts leave it out, so only the pickup trigger ever touches it.

#include <cstdint>

namespace scenes {

inline constexpr int kOpponentLayer = 8; // named StartPoint::kOpponentLayerName
inline constexpr int kPickupLayer = 11;
inline constexpr const char* kPickupLayerName = "Pickups";
inline constexpr uint32_t kPickupMask = 1u << kPickupLayer;

void DefineCarLayers();

} // namespace scenes
