#pragma once

// A critically damped move toward a target (the engine's SmoothDamp): `velocity` carries the
// state between calls. A tiny smoothing time lands on the target within the frame.

#include "platform/core/vec.h"

#include <algorithm>
#include <cmath>
#include <limits>

inline engine::Vec3 SmoothDamp(engine::Vec3 current, engine::Vec3 target, engine::Vec3& velocity,
                               float smoothTime, float dt,
                               float maxSpeed = std::numeric_limits<float>::infinity()) {
    // The floor keeps `omega` finite. At zero, an unlimited `maxSpeed` times `smoothTime` would
    // also give NaN below.
    constexpr float kShortestTime = 0.0001f;
    smoothTime = std::max(kShortestTime, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    engine::Vec3 change = current - target;
    const engine::Vec3 originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = std::sqrt(change.x * change.x + change.y * change.y + change.z * change.z);
    if (length > maxChange) {
        change = change * (maxChange / length);
    }
    target = current - change;
    const engine::Vec3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    engine::Vec3 output = target + (change + temp) * decay;
    const engine::Vec3 before = originalTarget - current;
    const engine::Vec3 after = output - originalTarget;
    // A positive dot product means the step went past the target, so it stops there and drops its
    // velocity.
    if (before.x * after.x + before.y * after.y + before.z * after.z > 0) {
        output = originalTarget;
        velocity = {};
    }
    return output;
}
