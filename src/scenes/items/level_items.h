#pragma once

// Lays the track items of a level into its content: coins in lines and arcs, fruit, props,
// boost pads, crates, wrecks, fuel drums, and decorations beside the track, each standing on
// the ground that `groundAt` gives (world x to world y of the surface).

#include "scenes/items/level_plan.h"

#include "platform/core/scene_object.h"

#include <functional>

namespace scenes::items {

using GroundHeight = std::function<float(float x)>;

void PlaceLevelItems(engine::SceneObject& content, const LevelLayout& layout,
                     const GroundHeight& groundAt);

} // namespace scenes::items
