#pragma once

// Everything the game carries beside its code: scene builders and templates, registered by
// name with the engine.

#include <string>

namespace engine {
class Engine;
}

namespace scenes {

// The scene the game opens on: until the menus exist, the race of track 1.
std::string StartupScene();

void RegisterGameContent(engine::Engine& engine);

} // namespace scenes
