#pragma once

// Where an object is drawn this frame: physics bodies between their last two steps, and
// everything below a body following it through its local transforms.

#include "platform/core/vec.h"

namespace engine {

class SceneObject;

struct DrawPose {
    Vec2 position;
    float rotation = 0; // degrees
    Vec2 scale{1, 1};
    float z = 0;
};

// The nearest ancestor-or-self with an InterpolatedPose gives the pose at `alpha`; the local
// transforms below it are applied on top.
DrawPose PoseForDrawing(const SceneObject& object, float alpha);

} // namespace engine
