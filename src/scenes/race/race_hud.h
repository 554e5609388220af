#pragma once

// The race screen: wallet, distance in m and progress bar, the level's goal caption, the ring
// speedometer, the pedals, jump and three horns (the controls overlay), the pause button with
// its menu, and the win panel.

#include "platform/core/scene.h"

namespace scenes {

struct RaceParts;

inline constexpr const char* kHornControls[] = {"Horn", "Horn1", "Horn2"};

void BuildRaceHud(engine::Scene& scene, const RaceParts& parts);

} // namespace scenes
