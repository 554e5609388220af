#pragma once

// The race screen: wallet, distance in m and progress bar, the level's goal caption, the ring
// speedometer, the controls overlay (race_controls), the pause button with its menu, and the
// win panel.

#include "platform/core/scene.h"

namespace scenes {

struct RaceParts;

void BuildRaceHud(engine::Scene& scene, const RaceParts& parts);

} // namespace scenes
