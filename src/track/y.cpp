#include "track/y.h"

#include "platform/core/engine.h"

#include <cmath>

void Y::Update() {
    speed += time().deltaTime * multiple;
    if (!engine().drawsFrames) {
        return;
    }
    gameObject().SetRotation(0);
    gameObject().localScale.x = width_ * std::cos(speed * engine::kDegToRad);
}
