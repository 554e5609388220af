#pragma once

// Turns the race screen's needle straight from the player's car: its speed along the heading
// in km/h, 2 degrees clockwise per km/h from rest, forward or backward alike, up to the end of
// the dial.

#include "platform/core/component.h"
#include "platform/core/ref.h"

class SpeedMeter_Controller : public engine::Component {
public:
    static constexpr float kKmhPerMetrePerSecond = 3.6f;
    static constexpr float kDegreesPerKmh = 2;
    static constexpr float kFullScaleKmh = 135; // three quarters of a turn

    engine::Ref<engine::SceneObject> needleTransform;
    float CheckSpeedo = 0; // metres per second along the heading, at the last call

    static float Kmh(float metresPerSecond) { return metresPerSecond * kKmhPerMetrePerSecond; }

    // The three read the car alike; the pedals name the one they call.
    void SpeedUp() { FollowCar(); }
    void SpeedDown() { FollowCar(); }
    void SpeedRelease() { FollowCar(); }

private:
    void FollowCar();
};
