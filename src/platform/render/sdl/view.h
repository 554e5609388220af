#pragma once

// The main camera's view as the renderer uses it: for the plane at depth z, world units map to
// screen pixels by one affine map (x right, y down), so parallax layers behind z = 0 scroll
// slower.

#include "platform/core/vec.h"
#include "platform/render/sdl/affine.h"

namespace engine {

class Camera;

struct View {
    Vec3 eye;
    float halfHeightPerUnit = 0.577f; // tan(fov / 2)
    float width = 1280;
    float height = 720;

    static View Of(const Camera& camera, Vec3 eye, float width, float height);
    // False for planes at or behind the eye.
    bool Sees(float z) const { return z - eye.z > kNearPlane; }
    float PixelsPerUnit(float z) const;
    Affine2 WorldToScreen(float z) const;

    static constexpr float kNearPlane = 0.01f;
};

} // namespace engine
