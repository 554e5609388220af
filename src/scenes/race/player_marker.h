#pragma once

// A "YOU" tag that hangs over the player's car while the cars line up and for the first
// seconds of the race, so that a new player knows which car is theirs among three alike.
// It rides on the HUD: its anchors follow the car's point on the screen.

#include "platform/core/component.h"

namespace scenes {

class PlayerMarker : public engine::Component {
public:
    static constexpr float kRaceSeconds = 3; // shown this long once the race is open
    static constexpr float kLift = 2.4f;     // metres over the car's body

protected:
    void LateUpdate() override;

private:
    float raced_ = 0;
};

} // namespace scenes
