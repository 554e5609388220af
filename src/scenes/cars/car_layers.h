#pragma once

// The project's layers for cars. Every collider of a car (hull, wheels, pickup trigger) sits on
// the engine's ignore-ray-cast layer, so no car's ground probe sees a car, its own or another:
// the probe measures the distance to the track. Opponents' listed parts move to
// "IgnoreRaycast1" (the race start's marking); only parts without solid colliders are listed.
// Cars pass through one another: the two car layers never meet themselves or each other.

namespace scenes {

inline constexpr int kOpponentLayer = 8; // named StartPoint::kOpponentLayerName

void DefineCarLayers();

} // namespace scenes
