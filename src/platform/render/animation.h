#pragma once

// Plays keyframed clips on its object: a shine sweeping over a sprite, a bobbing sign.

#include "platform/core/component.h"
#include "platform/render/animation_clip.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Animation : public Component {
public:
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    bool playAutomatically = true; // plays the first clip when it starts

    bool Play(std::string_view name);
    bool Play();
    void Stop() { playing_ = nullptr; }
    bool isPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(std::string_view name) const;
    float playTime() const { return time_; }

protected:
    void Start() override;
    void Update() override;

private:
    const AnimationClip* playing_ = nullptr;
    float time_ = 0;
};

} // namespace engine
