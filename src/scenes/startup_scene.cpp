/*
 * Creates three objects with only names, tags and positions, attaching no components; the camera
 * stands 15 back on z and the ground 3 below the origin.
 */
#include "scenes/startup_scene.h"

#include "platform/core/scene.h"

namespace scenes {

void BuildStartupScene(engine::Scene& scene) {
    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.localPosition = {0, 0, -15};
    engine::SceneObject& ground = scene.CreateObject("Ground");
    ground.localPosition = {0, -3, 0};
    engine::SceneObject& marker = scene.CreateObject("Marker");
    marker.tag = "Marker";
    marker.localPosition = {2, 1, 0};
}

} // namespace scenes
