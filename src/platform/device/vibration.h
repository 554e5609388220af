#pragma once

// Vibration. A desktop has no motor, so a request is only counted (and a phone port would
// drive its vibrator here).

namespace engine {

void Vibrate();
int VibrationCount();

} // namespace engine
