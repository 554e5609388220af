#pragma once

// Stand-ins for the menus until they exist: the main page with one button into the race of
// track 1, and the level selection with one button into the race of the current track.

namespace engine {
class Engine;
}

namespace scenes {

inline constexpr const char* kRaceButtonName = "Race";

void RegisterMenuPlaceholders(engine::Engine& engine);

} // namespace scenes
