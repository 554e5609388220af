/*
 * Converts points between the world and the viewport, and finds an engine's main camera. Both
 * conversions size the view at the point's depth from the field of view and aspect, so each undoes
 * the other for any depth but 0. The object's rotation plays no part.
 */
#include "platform/render/camera.h"

#include "platform/core/engine.h"

#include <cmath>

namespace engine {
namespace {

// Half the height of the view at distance 1.
float HalfHeightPerUnit(float fieldOfView) {
    return std::tan(fieldOfView * 0.5f * kDegToRad);
}

} // namespace

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 eye = gameObject().Position();
    const float depth = world.z - eye.z;
    // At the eye's own depth the view has no size to divide by, so the centre is returned.
    if (depth == 0) {
        return {0.5f, 0.5f, 0};
    }
    // At 60 degrees and depth 15 this is about 8.66, so a point 8.66 above the eye lands at y = 1.
    const float halfHeight = HalfHeightPerUnit(fieldOfView) * depth;
    const float halfWidth = halfHeight * aspect;
    return {0.5f + (world.x - eye.x) / (2 * halfWidth), 0.5f + (world.y - eye.y) / (2 * halfHeight),
            depth};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 eye = gameObject().Position();
    const float halfHeight = HalfHeightPerUnit(fieldOfView) * viewport.z;
    const float halfWidth = halfHeight * aspect;
    return {eye.x + (viewport.x - 0.5f) * 2 * halfWidth,
            eye.y + (viewport.y - 0.5f) * 2 * halfHeight, eye.z + viewport.z};
}

// The object's first camera counts, as a search of the object would find it.
Camera* Camera::Main(Engine& engine) {
    for (Camera* camera : SceneOrderedList<Camera>::All()) {
        const SceneObject& o = camera->gameObject();
        if (&camera->engine() == &engine && o.tag == kMainCameraTag &&
            o.GetComponent<Camera>() == camera) {
            return camera;
        }
    }
    return nullptr;
}

} // namespace engine
