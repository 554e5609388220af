#include "vehicle/smooth_follow_2d.h"

#include "vehicle/smooth_damp.h"

#include "platform/core/engine.h"
#include "platform/render/camera.h"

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
    const engine::Vec3 followed = target->Position();
    const float depth = camera->WorldToViewportPoint(followed).z;
    const engine::Vec3 anchor = camera->ViewportToWorldPoint({position.x, position.y, depth});
    const engine::Vec3 destination = eye.Position() + (followed - anchor);
    eye.SetPosition(
        SmoothDamp(eye.Position(), destination, velocity, kSmoothTime, time().deltaTime));
}
