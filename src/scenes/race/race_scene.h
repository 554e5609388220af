#pragma once

// The six race scenes, one per track, the level content they create, and the
// placeholder menus a race leads to.

namespace engine {
class Engine;
}

namespace scenes {

void RegisterRaceContent(engine::Engine& engine);

} // namespace scenes
