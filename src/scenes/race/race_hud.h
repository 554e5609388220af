#pragma once

// The race screen: wallet, distance number and progress bar, level captions, speed number and
// needle speedometer, the controls overlay (race_controls), the pause button with its menu,
// and the win panel.

#include "platform/core/scene.h"

namespace scenes {

struct RaceParts;

void BuildRaceHud(engine::Scene& scene, const RaceParts& parts);

} // namespace scenes
