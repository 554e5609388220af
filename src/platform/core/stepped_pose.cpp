/*
 * Keeps the last two poses set by code and blends between them for drawing, while the object
 * itself stands at the latest.
 */
#include "platform/core/stepped_pose.h"

#include "platform/core/scene_object.h"

namespace engine {

void SteppedPose::Step(Vec2 position, float rotationDegrees) {
    previousPosition_ = latestPosition_;
    previousRotation_ = latestRotation_;
    latestPosition_ = position;
    latestRotation_ = rotationDegrees;
    SceneObject& object = gameObject();
    // The pose is flat, so the object keeps its own z.
    object.SetPosition({position.x, position.y, object.Position().z});
    object.SetRotation(rotationDegrees);
}

void SteppedPose::Place(Vec2 position, float rotationDegrees) {
    Step(position, rotationDegrees);
    // With both poses equal, every alpha gives the same place.
    previousPosition_ = position;
    previousRotation_ = rotationDegrees;
}

void SteppedPose::PoseAt(float alpha, Vec2& position, float& rotationDegrees) const {
    position = previousPosition_ + (latestPosition_ - previousPosition_) * alpha;
    // Angles blend as plain numbers: halfway from 350 to 370 is 360, but from 350 to 10 it is 180.
    rotationDegrees = previousRotation_ + (latestRotation_ - previousRotation_) * alpha;
}

} // namespace engine
