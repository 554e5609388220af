#pragma once

// Everything the game carries beside its code: scene builders and templates, registered by
// name with the engine.

namespace engine {
class Engine;
}

namespace scenes {

// The scene the game opens on.
inline constexpr const char* kStartupScene = "Start";

void RegisterGameContent(engine::Engine& engine);

} // namespace scenes
