#pragma once

// The scene "Touch_Controls": the touch layout editor over a picture of the race screen,
// with the one-button switch.

#include "platform/core/scene.h"

namespace scenes::home {

void BuildTouchControlsScene(engine::Scene& scene);

} // namespace scenes::home
