/*
 * Runs a current clip and, during a fade, the one it replaces. Play and CrossFade set up the two
 * slots; Update advances their clocks, mixes the poses and writes the result. The slots hold plain
 * pointers, so `states` or another owner must keep the clips alive while they play.
 */
#include "platform/render/animator.h"

#include "platform/core/engine.h"

namespace engine {

const AnimationClip* Animator::Find(std::string_view state) const {
    const auto it = states.find(state);
    return it == states.end() ? nullptr : it->second.get();
}

bool Animator::Play(std::string_view state) {
    const AnimationClip* clip = Find(state);
    if (clip == nullptr) {
        return false;
    }
    current_ = {std::string(state), clip, 0};
    previous_ = {};
    fadeLength_ = 0;
    channels_ = clip->channels;
    return true;
}

bool Animator::CrossFade(std::string_view state, float seconds) {
    const AnimationClip* clip = Find(state);
    if (clip == nullptr) {
        return false;
    }
    if (current_.clip == nullptr || seconds <= 0) {
        return Play(state);
    }
    previous_ = current_;
    current_ = {std::string(state), clip, 0};
    fadeTime_ = 0;
    fadeLength_ = seconds;
    channels_ = previous_.clip->channels | clip->channels;
    return true;
}

void Animator::Start() {
    // A state chosen before Start is not replaced by the default.
    if (current_.clip == nullptr && !defaultState.empty()) {
        Play(defaultState);
    }
}

void Animator::Update() {
    if (current_.clip == nullptr) {
        return;
    }
    const float dt = time().deltaTime * speed;
    current_.time += dt;
    Keyframe pose = current_.clip->Sample(current_.time);
    if (isInTransition()) {
        previous_.time += dt;
        fadeTime_ += dt;
        // With a fade of 0.3 s, 0.28 s of it gone and a step of 0.05 s, the weight is 1.1, which
        // Blend clamps to 1.
        pose = Blend(previous_.clip->Sample(previous_.time), pose, fadeTime_ / fadeLength_);
    }
    ApplyKeyframe(gameObject(), channels_, pose);
}

} // namespace engine
