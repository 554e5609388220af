#pragma once

// Turns a height profile into ground: a static body on the ground layer whose edge chain (the
// profile's outline, ground_outline.h) is laid from right to left, so its solid side faces up,
// and the drawing of every sample (a grass strip over the earth), cut into chunks the renderer
// can skip when they are off screen. The first and last two metres carry walls that close the
// world at both ends.

#include "scenes/terrain/height_profile.h"

#include "platform/render/color.h"

namespace engine {
class SceneObject;
class Scene;
} // namespace engine

namespace scenes {

struct TerrainStyle {
    engine::Color earth{121, 85, 58, 255};
    engine::Color grass{94, 170, 60, 255};
    float grassDepth = 0.45f;
    float depth = 30; // metres of earth drawn below the lowest point
    float friction = 1;
    int segmentsPerChunk = 64;
};

engine::SceneObject& BuildTerrain(engine::Scene& scene, const HeightProfile& profile,
                                  const TerrainStyle& style = {});

} // namespace scenes
