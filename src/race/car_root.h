#pragma once

// A car template's root carries the car body, with its CarController, as its first child.

class CarController;

namespace engine {
class SceneObject;
}

// None for no root, or a root without a body.
CarController* BodyOf(const engine::SceneObject* root);
