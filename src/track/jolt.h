#pragma once

// What a crash or a burst does to the player: the device vibrates while "Vibration" reads 0
// and the view shakes unless "ScreenShake" is off, each as the player's comfort options say.

namespace engine {
class Engine;
}

void Jolt(engine::Engine& engine);
