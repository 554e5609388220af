#pragma once

// The sixteen level-content templates, registered by name: each holds its terrain, long
// enough for the goal and the run-out, and the finish line at the level's distance.

#include "scenes/terrain/terrain_builder.h"

namespace engine {
class Resources;
}

namespace scenes {

inline constexpr const char* kFinishLineName = "Finish Line";

// The colours the level ground is built in; each race scene repaints them in its theme.
TerrainStyle LevelGroundStyle(bool night);
void RegisterLevelTemplates(engine::Resources& resources);

} // namespace scenes
