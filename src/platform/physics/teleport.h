#pragma once

// Moves an object to a pose at once, as if picked up and set down: its body, and the bodies
// its wheel joints hold, move with it as one rigid piece and are left at rest.

#include "platform/core/vec.h"

namespace engine {

class SceneObject;

void Teleport(SceneObject& object, Vec2 position, float rotationDegrees);

} // namespace engine
