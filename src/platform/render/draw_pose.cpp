/*
 * Works out a draw pose by climbing the parents until it meets an interpolated body or a root,
 * then applying the local transforms on the way back down. Without a body on that path, `alpha`
 * has no effect.
 */
#include "platform/render/draw_pose.h"

#include "platform/core/component.h"
#include "platform/core/interpolated_pose.h"
#include "platform/core/scene_object.h"

namespace engine {

DrawPose PoseForDrawing(const SceneObject& object, float alpha) {
    if (const auto* body = object.GetComponent<InterpolatedPose>()) {
        DrawPose pose;
        // The body supplies position and rotation only; scale and z come from the object as it
        // stands.
        body->PoseAt(alpha, pose.position, pose.rotation);
        pose.scale = object.LossyScale();
        pose.z = object.Position().z;
        return pose;
    }
    if (object.parent() == nullptr) {
        return {object.localPosition.xy(), object.localRotation, object.localScale,
                object.localPosition.z};
    }
    const DrawPose parent = PoseForDrawing(*object.parent(), alpha);
    const Vec2 local = object.localPosition.xy();
    DrawPose pose;
    // The offset is scaled before it is turned: (1, 0) under a parent scale of (2, 3) is turned as
    // (2, 0).
    pose.position = parent.position +
                    Rotate({local.x * parent.scale.x, local.y * parent.scale.y}, parent.rotation);
    pose.rotation = parent.rotation + object.localRotation;
    pose.scale = {parent.scale.x * object.localScale.x, parent.scale.y * object.localScale.y};
    pose.z = parent.z + object.localPosition.z;
    return pose;
}

} // namespace engine
