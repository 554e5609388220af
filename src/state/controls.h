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

// The arrows and A / D on the pedals, Space on jump, Escape on pause; the pad's triggers on
// the pedals, A on jump and Start on pause. Losing focus taps pause.
engine::ControlDef Bindings();

} // namespace controls
