#pragma once

// Trackside decorations: a windmill turning in the wind and a spinning star by day, lamp
// posts with a pulsing glow and a pulsing star by night.

#include "platform/core/resources.h"
#include "platform/core/scene_object.h"

namespace scenes::items {

void BuildWindmill(engine::SceneObject& root);
void BuildLamp(engine::SceneObject& root);
void BuildSpinningStar(engine::SceneObject& root);
void BuildPulsingStar(engine::SceneObject& root);

engine::Template WindmillTemplate();
engine::Template LampTemplate();
engine::Template SpinningStarTemplate();
engine::Template PulsingStarTemplate();

} // namespace scenes::items
