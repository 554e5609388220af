#pragma once

// Turns a height profile into ground: a static body on the ground layer whose edge chain (the
// profile's outline, ground_outline.h) is laid from right to left, so its solid side faces up,
// and the drawing of every sample (a grass strip over the earth), cut into chunks the renderer
// can skip when they are off screen. The first and last two metres carry walls that close the
// world at both ends. Icy stretches get edge chains of their own, with their own grip.

#include "scenes/terrain/height_profile.h"

#include "platform/render/color.h"

#include <span>

namespace engine {
class SceneObject;
class Scene;
} // namespace engine

namespace scenes {

// The ground is drawn in layers below its surface: grass, a dark edge under it, earth, a
// darker band of soil a little way down and the deep ground under that.
struct TerrainStyle {
    engine::Color earth{121, 85, 58, 255};
    engine::Color grass{94, 170, 60, 255};
    engine::Color grassEdge{61, 110, 39, 255};
    engine::Color soil{106, 75, 51, 255};
    engine::Color deep{92, 64, 44, 255};
    float grassDepth = 0.45f;
    float edgeDepth = 0.12f;
    float soilFrom = 2.2f; // metres under the surface
    float soilDepth = 0.9f;
    float deepFrom = 4.6f;
    float depth = 30; // metres of earth drawn below the lowest point
    float friction = 1;
    int segmentsPerChunk = 64;
    engine::Color ice{140, 196, 236, 255};
    float iceFriction = 0.2f;
    engine::Color plank{150, 100, 58, 255};
};

// A stretch of ground unlike the rest: ice, pale and slippery, or a bridge, a plank deck over
// an open gap with nothing drawn below it.
struct GroundStretch {
    enum class Kind { Ice, Bridge };
    Kind kind;
    float from, to;
};

engine::SceneObject& BuildTerrain(engine::Scene& scene, const HeightProfile& profile,
                                  const TerrainStyle& style = {},
                                  std::span<const GroundStretch> stretches = {});

} // namespace scenes
