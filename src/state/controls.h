#pragma once

// The game's on-screen controls: the names their scene objects carry, spelled here and nowhere
// else, and the keys and pad inputs that press them.

#include "platform/input/control_bindings.h"

#include <string_view>

namespace controls {

inline constexpr std::string_view Gas = "Gas";
inline constexpr std::string_view Brake = "Brake";
inline constexpr std::string_view Jump = "Jump";
inline constexpr std::string_view Pause = "Pause";
inline constexpr std::string_view Horn = "Horn";
// Shown only while the player's car is stuck or on its roof.
inline constexpr std::string_view Reset = "Reset";

// The arrows and A / D on the pedals, Space on jump, Escape on pause, R on reset; the pad's
// triggers on the pedals, A on jump, Y on reset and Start on pause. Losing focus taps pause.
engine::ControlDef Bindings();

} // namespace controls
