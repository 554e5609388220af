#pragma once

// A keyframed animation of an object's local position, rotation, scale and colour. Keys are
// in time order; values between keys are interpolated linearly.

#include "platform/core/vec.h"
#include "platform/render/color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

struct Keyframe {
    float time = 0;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    Color color{};
};

enum AnimationChannel : uint8_t {
    kAnimatePosition = 1,
    kAnimateRotation = 2,
    kAnimateScale = 4,
    kAnimateColor = 8,
};

struct AnimationClip {
    std::string name;
    bool loop = true;
    uint8_t channels = kAnimatePosition;
    std::vector<Keyframe> keys;

    float Length() const { return keys.empty() ? 0 : keys.back().time; }
    Keyframe Sample(float time) const;
};

Keyframe Blend(const Keyframe& from, const Keyframe& to, float weight);
// Writes the clip's channels to the object (colour: to its sprite renderer).
void ApplyKeyframe(SceneObject& object, uint8_t channels, const Keyframe& pose);

} // namespace engine
