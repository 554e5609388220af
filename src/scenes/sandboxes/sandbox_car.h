#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// One car of the first template on rolling hills with a 25° climb, driven by the keyboard
// axis, followed by the camera, with a far goal and a jump button.
void BuildSandboxCarScene(engine::Scene& scene);

} // namespace scenes
