/*
 * Lowers the angle each frame and sets it as the rotation.
 */
#include "track/z.h"

#include "platform/core/engine.h"

void Z::Update() {
    speed -= time().deltaTime * multiple;
    gameObject().SetRotation(speed);
}
