#pragma once

// The upgrade shop's control assistance ("Assistance" On): it keeps the player's car level,
// pushing its body back toward upright once it tilts past `fromTilt` either way, on the
// ground and in the air, long before the car's own self-righting (from 40 degrees) would.
// A wheelie ends before it flips the car over; a jump lands flatter. Off, nothing changes.

#include "vehicle/car_controller.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/rigidbody2d.h"

class DriveAssist : public engine::Component {
public:
    static constexpr float kTorquePerDegree = 8;
    static constexpr float kTorquePerDegreePerSecond = 1.2f; // so it settles instead of rocking

    engine::Ref<CarController> carController;
    float fromTilt = 8; // degrees
    bool on = false;    // read from "Assistance" when the car is created

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Rigidbody2D> body_;
};
