#pragma once

// The sixteen level-content templates, registered by name: each holds its terrain, long
// enough for the goal and the run-out, the finish line at the level's distance and the
// items. A template is built when the race instantiates it, in the theme `themeNow` names
// then (its shape and its colours), so the tracks of one time of day share a name and a
// distance but not a ground.

#include "scenes/art/palette.h"
#include "scenes/terrain/terrain_builder.h"

#include <functional>

namespace engine {
class Engine;
class Resources;
} // namespace engine

namespace scenes {

inline constexpr const char* kFinishLineName = "Finish Line";

// The colours of a theme's ground: grass, the edge under it and the soil's layers.
TerrainStyle GroundStyle(art::Theme theme, bool night);
using ThemeNow = std::function<art::Theme(engine::Engine&)>;
void RegisterLevelTemplates(engine::Resources& resources, const ThemeNow& themeNow);

} // namespace scenes
