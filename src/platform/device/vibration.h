#pragma once

// Vibration. A desktop has no motor: the windowed game rumbles the game controllers through
// the handler it installs; headless, a request is only counted (and a phone port would drive
// its vibrator here).

#include <functional>

namespace engine {

void Vibrate();
int VibrationCount();
// None: requests are only counted.
void SetVibrationHandler(std::function<void()> handler);

} // namespace engine
