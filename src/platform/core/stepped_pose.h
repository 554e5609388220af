#pragma once

// A pose that code sets once a physics step on an object without a body (a drawing that
// plays back recorded motion), drawn between the last two steps as bodies are, so that it
// moves as smoothly as they do and in step with them.

#include "platform/core/component.h"
#include "platform/core/interpolated_pose.h"
#include "platform/core/vec.h"

namespace engine {

class SteppedPose : public Component, public InterpolatedPose {
public:
    // The world pose of the latest step; the one set before it is where drawing starts from.
    // The object is moved there too, so game code reads the latest pose.
    void Step(Vec2 position, float rotationDegrees);
    // Goes there at once, with nothing to draw between.
    void Place(Vec2 position, float rotationDegrees);

    void PoseAt(float alpha, Vec2& position, float& rotationDegrees) const override;

private:
    Vec2 previousPosition_, latestPosition_;
    float previousRotation_ = 0, latestRotation_ = 0;
};

} // namespace engine
