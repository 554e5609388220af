/*
 * Derives the perspective scale of a depth plane and its world-to-screen map from the camera's
 * field of view and eye.
 */
#include "platform/render/sdl/view.h"

#include "platform/render/camera.h"

#include <cmath>

namespace engine {

View View::Of(const Camera& camera, Vec3 eye, float width, float height) {
    return {eye, std::tan(camera.fieldOfView * 0.5f * kDegToRad), width, height};
}

float View::PixelsPerUnit(float z) const {
    // Needs z beyond the eye: 720 pixels, a half height of 1 and a distance of 10 give 36.
    return height / (2 * halfHeightPerUnit * (z - eye.z));
}

Affine2 View::WorldToScreen(float z) const {
    const float s = PixelsPerUnit(z);
    return {s, 0, 0, -s, width * 0.5f - eye.x * s, height * 0.5f + eye.y * s};
}

} // namespace engine
