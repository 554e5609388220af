#pragma once

// A timed race loader: hides the banner, fills its bar for about 3.3 s and, 3 s in, loads the
// race scene that "currentTrack" itself indexes.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/sequence/sequence.h"
#include "platform/ui/image.h"

#include <string>
#include <vector>

class player_Connect : public engine::Component {
public:
    static constexpr float kLoadDelay = 3;
    static constexpr float kFillRate = 0.3f; // of the bar per game second

    engine::Ref<engine::Image> fill;
    std::vector<std::string> scene; // indexed by "currentTrack"

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Sequence LoadAfterDelay();
    const std::string& SceneForTrack();
};
