/*
 * Advances an angle each frame and draws it as a cosine width.
 */
#include "track/y.h"

#include "platform/core/engine.h"

#include <cmath>

void Y::Awake() {
    drawing_ = gameObject().GetComponent<engine::SpriteRenderer>();
}

void Y::Update() {
    speed += time().deltaTime * multiple;
    if (!engine().drawsFrames) {
        return;
    }
    gameObject().SetRotation(0);
    if (engine::SpriteRenderer* drawing = drawing_.get()) {
        // At 90 degrees the width is about 0; at 180 it is -1, mirrored.
        drawing->width = std::cos(speed * engine::kDegToRad);
    }
}
