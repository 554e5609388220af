#pragma once

// Turns the race screen's needle straight from the speed of the player's car: 4 degrees
// clockwise per unit of forward speed, unlimited.

#include "platform/core/component.h"
#include "platform/core/ref.h"

class SpeedMeter_Controller : public engine::Component {
public:
    static constexpr float kDegreesPerSpeed = 4;

    engine::Ref<engine::SceneObject> needleTransform;
    float CheckSpeedo = 0;

    void SpeedUp() { FollowCar(); }
    void SpeedDown() { FollowCar(); }
    void SpeedRelease() { FollowCar(); }

private:
    void FollowCar();
};
