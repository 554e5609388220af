/*
 * Each Update advances the playing clip's clock by the frame time, samples a pose and writes it to
 * the object; Play picks a clip by name and rewinds it.
 */
#include "platform/render/animation.h"

#include "platform/core/engine.h"

namespace engine {

bool Animation::Play(std::string_view name) {
    for (const auto& clip : clips) {
        if (clip && clip->name == name) {
            playing_ = clip.get();
            time_ = 0;
            return true;
        }
    }
    return false;
}

bool Animation::Play() {
    return !clips.empty() && clips.front() && Play(clips.front()->name);
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ != nullptr && playing_->name == name;
}

void Animation::Start() {
    if (playAutomatically) {
        Play();
    }
}

void Animation::Update() {
    if (playing_ == nullptr) {
        return;
    }
    time_ += time().deltaTime;
    ApplyKeyframe(gameObject(), playing_->channels, playing_->Sample(time_));
    // Tested after the pose is written, so a clip that does not loop leaves the object in its last
    // key's pose.
    if (!playing_->loop && time_ >= playing_->Length()) {
        playing_ = nullptr;
    }
}

} // namespace engine
