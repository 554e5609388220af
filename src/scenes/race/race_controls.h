#pragma once

// The race's controls overlay: gas and brake pedals, jump and the horn where the player's
// touch layout puts them, each lit while pressed; the one-button mode on the gas pedal; and
// the reset control that shows while the car is stuck or on its roof.

#include "platform/core/scene_object.h"

class CarInput;

namespace scenes {

struct RaceParts;

void BuildRaceControls(engine::SceneObject& canvas, const RaceParts& parts, CarInput& input);

} // namespace scenes
