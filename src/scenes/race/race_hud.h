#pragma once

// The race screen: wallet, distance number and progress bar, level captions, speed number and
// needle speedometer, the pedals, jump and three horns (the controls overlay), the pause
// button with its menu, and the win panel.

#include "platform/core/scene.h"

namespace scenes {

struct RaceParts;

inline constexpr const char* kHornControls[] = {"Horn", "Horn1", "Horn2"};

void BuildRaceHud(engine::Scene& scene, const RaceParts& parts);

} // namespace scenes
