#pragma once

// A set of named states, each a clip, and cross-fades between them: the new state's pose is
// blended in over the fade while both clips keep playing.

#include "platform/core/component.h"
#include "platform/render/animation_clip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Animator : public Component {
public:
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> states;
    std::string defaultState;
    float speed = 1;

    bool Play(std::string_view state);
    bool CrossFade(std::string_view state, float seconds);
    const std::string& currentState() const { return current_.name; }
    bool isInTransition() const { return fadeLength_ > 0 && fadeTime_ < fadeLength_; }

protected:
    void Start() override;
    void Update() override;

private:
    struct Playing {
        std::string name;
        const AnimationClip* clip = nullptr;
        float time = 0;
    };
    const AnimationClip* Find(std::string_view state) const;

    Playing current_;
    Playing previous_;
    float fadeTime_ = 0;
    float fadeLength_ = 0;
    uint8_t channels_ = 0;
};

} // namespace engine
