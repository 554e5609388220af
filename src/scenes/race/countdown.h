#pragma once

// The start countdown of a race scene: a signal light above the start, countdown sounds, two
// fire emitters with a child each, two flames and the start animation.

#include "platform/core/resources.h"
#include "platform/core/scene.h"

namespace scenes {

inline constexpr const char* kCountdownName = "Countdown";

void BuildCountdown(engine::Scene& scene, const engine::Resources& resources);

} // namespace scenes
