/*
 * Turns a time into a pose and puts that pose on an object. Sample finds the two keys around the
 * time and has Blend mix them; ApplyKeyframe then writes just the channels asked for. Sampling
 * keeps no state, so one clip can serve several objects at once.
 */
#include "platform/render/animation_clip.h"

#include "platform/core/scene_object.h"
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

uint8_t LerpByte(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::lround(Lerp(a, b, t)));
}

} // namespace

Keyframe Blend(const Keyframe& from, const Keyframe& to, float weight) {
    // A weight past the end is allowed: 1.1 counts as 1. The clamp also keeps the mixed colours
    // within a byte.
    const float t = std::clamp(weight, 0.0f, 1.0f);
    Keyframe k;
    k.time = Lerp(from.time, to.time, t);
    k.position = {Lerp(from.position.x, to.position.x, t), Lerp(from.position.y, to.position.y, t)};
    k.rotation = Lerp(from.rotation, to.rotation, t);
    k.scale = {Lerp(from.scale.x, to.scale.x, t), Lerp(from.scale.y, to.scale.y, t)};
    k.color = {LerpByte(from.color.r, to.color.r, t), LerpByte(from.color.g, to.color.g, t),
               LerpByte(from.color.b, to.color.b, t), LerpByte(from.color.a, to.color.a, t)};
    return k;
}

Keyframe AnimationClip::Sample(float time) const {
    if (keys.empty()) {
        return {};
    }
    const float length = Length();
    if (loop && length > 0) {
        time = std::fmod(time, length);
        // fmod keeps the sign of its input: with a length of 2, a time of -0.5 stays -0.5 and
        // becomes 1.5 here.
        time = time < 0 ? time + length : time;
    }
    if (time <= keys.front().time) {
        return keys.front();
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        // Two keys at one time make a jump: with keys at 0, 1, 1 and 2, time 1 gives the first of
        // the pair and later times blend from the second.
        if (time <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            return Blend(keys[i - 1], keys[i], span > 0 ? (time - keys[i - 1].time) / span : 1);
        }
    }
    return keys.back();
}

void ApplyKeyframe(SceneObject& object, uint8_t channels, const Keyframe& pose) {
    if (channels & kAnimatePosition) {
        object.localPosition.x = pose.position.x;
        object.localPosition.y = pose.position.y;
    }
    if (channels & kAnimateRotation) {
        object.localRotation = pose.rotation;
    }
    if (channels & kAnimateScale) {
        object.localScale = pose.scale;
    }
    if (channels & kAnimateColor) {
        if (auto* renderer = object.GetComponent<SpriteRenderer>()) {
            renderer->color = pose.color;
        }
    }
}

} // namespace engine
