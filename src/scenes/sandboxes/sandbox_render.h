#pragma once

// The drawing, sound and controls sandbox. A car on rolling terrain under
// parallax layers, the camera following it, coins, the on-screen pedals and jump and pause
// buttons (mouse, touch, keys, pads), and the engine sound following the gas. One scene per
// theme and time of day; the sandbox's plain name is the countryside by day.

#include "scenes/art/palette.h"
#include "scenes/art/sounds.h"

#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace scenes {

std::string SandboxRenderSceneName(art::Theme theme, bool night);
void RegisterSandboxRender(engine::Engine& engine, std::shared_ptr<const art::Sounds> sounds);

} // namespace scenes
