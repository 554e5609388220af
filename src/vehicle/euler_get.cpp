#include "vehicle/euler_get.h"

#include "vehicle/car_controller.h"

#include "platform/core/scene_object.h"

#include <cmath>

namespace {

// Degrees per radian as the engine's single-precision constant.
constexpr double kDegreesPerRadian = 57.295780181884766;
constexpr double kRadiansPerHalfDegree = 3.141592653589793 / 360;
// The reduced tilt is read to a hundred-thousandth of a degree, so that a tilt of exactly 40
// or 180 degrees falls on its edge as meant, whatever rounding the conversions leave.
constexpr double kTiltSteps = 1e5;

} // namespace

void EulerGet::Awake() {
    body_ = GetComponent<engine::Rigidbody2D>();
}

// The third angle of the engine's z-x-y Euler convention, from the rotation's quaternion,
// worked in double.
double EulerGet::TiltRadians() const {
    const double half = static_cast<double>(gameObject().localRotation) * kRadiansPerHalfDegree;
    const double x = 0;
    const double y = 0;
    const double z = std::sin(half);
    const double w = std::cos(half);
    return std::atan2(2 * (x * y + z * w), 1 - 2 * (x * x + z * z));
}

void EulerGet::Update() {
    const double theta = TiltRadians();
    EulerZ = theta * kDegreesPerRadian + kTurn * euler_z_360_pass;
    const float change = static_cast<float>(last_euler_z - EulerZ);
    if (std::fabs(change) > kHalfTurn) {
        euler_z_360_pass += change > 0 ? 1 : -1;
        EulerZ = theta * kDegreesPerRadian + kTurn * euler_z_360_pass;
    }
    last_euler_z = EulerZ;
    double reduced = std::fmod(EulerZ, kTurn);
    if (EulerZ < 0) {
        reduced += kTurn;
    }
    reduced = std::round(reduced * kTiltSteps) / kTiltSteps;
    eularSimple = reduced;
    Right(reduced);
}

float EulerGet::Torque() const {
    const auto* car = GetComponent<CarController>();
    if (car == nullptr || car->isAI || car->RotateForce <= CarController::kBaseRotateForce) {
        return kTorque;
    }
    return kTorque * car->RotateForce / CarController::kBaseRotateForce;
}

void EulerGet::Right(double reduced) {
    if (!body_) {
        return;
    }
    if (reduced >= kTiltLimit && reduced <= kHalfTurn) {
        body_->AddTorque(-Torque());
    } else if (reduced > kHalfTurn && reduced <= kTurn - kTiltLimit) {
        body_->AddTorque(Torque());
    }
}
