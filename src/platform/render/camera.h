#pragma once

// A perspective camera looking along +z. Its object's position is the eye; the drawing plane
// is z = 0, so a camera at z = -15 sees the plane from 15 units away. Viewport coordinates run
// from (0, 0) at the bottom left to (1, 1) at the top right; their z is the distance in front
// of the camera.

#include "platform/core/component.h"
#include "platform/core/scene_ordered_list.h"
#include "platform/core/vec.h"
#include "platform/render/color.h"

namespace engine {

inline constexpr std::string_view kMainCameraTag = "MainCamera";

class Camera : public Component {
public:
    float fieldOfView = 60;                 // vertical, degrees
    float aspect = 16.0f / 9.0f;            // width / height; the window keeps it up to date
    Color backgroundColor{34, 40, 52, 255}; // what shows where nothing is drawn

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;

    // The enabled camera on the object tagged "MainCamera", or none: the first in scene order
    // of the cameras kept in a live list, with no walk of the scenes.
    static Camera* Main(Engine& engine);

protected:
    void OnEnable() override { SceneOrderedList<Camera>::Join(*this); }
    void OnDisable() override { SceneOrderedList<Camera>::Leave(*this); }
};

} // namespace engine
