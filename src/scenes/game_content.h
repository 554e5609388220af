#pragma once

// Everything the game carries beside its code: scene builders and templates, registered by
// name with the engine.

#include <string>

namespace engine {
class Engine;
}

namespace scenes {

// The scene the game opens on: the start-up scene with the privacy panel.
std::string StartupScene();

void RegisterGameContent(engine::Engine& engine);

} // namespace scenes
