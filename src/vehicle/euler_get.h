#pragma once

// Self-righting: pushes its body back toward upright with a constant torque whenever it is
// tilted 40 degrees or more. The tilt is followed past ±180 by counting whole turns. On the
// player's car the torque grows with its suspension upgrade (RotateForce over its base).

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/rigidbody2d.h"

class EulerGet : public engine::Component {
public:
    static constexpr float kTorque = 160;
    static constexpr double kTiltLimit = 40;
    static constexpr double kHalfTurn = 180;
    static constexpr double kTurn = 360;

    double EulerZ = 0;
    double euler_z_360_pass = 0;
    double last_euler_z = 0;
    double eularSimple = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    double TiltRadians() const;
    float Torque() const;
    void Right(double reduced);

    engine::Ref<engine::Rigidbody2D> body_;
};
