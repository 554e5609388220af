#pragma once

// The six race scenes "Track1" .. "Track6" and the level content they create.

namespace engine {
class Engine;
}

namespace scenes {

void RegisterRaceContent(engine::Engine& engine);

} // namespace scenes
