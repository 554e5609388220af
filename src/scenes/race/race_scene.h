#pragma once

// The six race scenes, one per track, and the level content they create.

namespace engine {
class Engine;
}

namespace scenes {

void RegisterRaceContent(engine::Engine& engine);

} // namespace scenes
