#pragma once

#include "platform/core/vec.h"

namespace engine {

// Implemented by components that move their object in physics steps (bodies), so that the
// renderer can draw the object between the last two steps: `alpha` 0 is the previous step,
// 1 the latest.
class InterpolatedPose {
public:
    virtual ~InterpolatedPose() = default;
    virtual void PoseAt(float alpha, Vec2& position, float& rotationDegrees) const = 0;
};

} // namespace engine
