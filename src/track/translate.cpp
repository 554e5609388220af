/*
 * Scales the step by frame time, so the pace does not depend on the frame rate.
 */
#include "track/translate.h"

#include "platform/core/engine.h"

void Translate::Update() {
    const engine::Vec2 step = gameObject().Up() * (kSpeed * time().deltaTime);
    gameObject().SetPosition(gameObject().Position() + engine::Vec3{step.x, step.y, 0});
}
