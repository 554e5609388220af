#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// A small scene to open on until the menus exist: ground, a marker and a camera.
void BuildStartupScene(engine::Scene& scene);

} // namespace scenes
