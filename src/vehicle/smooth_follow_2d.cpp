#include "vehicle/smooth_follow_2d.h"

#include "vehicle/smooth_damp.h"

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/draw_pose.h"

namespace {

constexpr float kSmoothTime = 0;

} // namespace

void SmoothFollow2D::Start() {
    StartSequence(FindTarget());
}

// The wait lets the race start create the player's car first.
engine::Sequence SmoothFollow2D::FindTarget() {
    co_await engine::Seconds{kFindDelay};
    target = engine().FindWithTag(targetTag);
}

void SmoothFollow2D::LateUpdate() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!target || camera == nullptr) {
        return;
    }
    engine::SceneObject& eye = gameObject();
    // Follow the car where it is drawn, between physics steps, so it does not judder against
    // the camera when frames and steps run at different rates.
    const engine::DrawPose drawn = engine::PoseForDrawing(*target, time().stepInterpolation);
    const engine::Vec3 followed{drawn.position.x, drawn.position.y, target->Position().z};
    const float depth = camera->WorldToViewportPoint(followed).z;
    const engine::Vec3 anchor = camera->ViewportToWorldPoint({position.x, position.y, depth});
    const engine::Vec3 destination = eye.Position() + (followed - anchor);
    eye.SetPosition(
        SmoothDamp(eye.Position(), destination, velocity, kSmoothTime, time().deltaTime));
}
