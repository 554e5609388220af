/*
 * Reads the setting once in Awake, then adds a correcting torque in each physics step while the
 * car tilts past the limit. The push grows with the excess tilt and is damped by the body's
 * turning speed.
 */
#include "upgrades/drive_assist.h"

#include "state/keys.h"
#include "state/store.h"
#include "vehicle/car_tags.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"

#include <cmath>

void DriveAssist::Awake() {
    const engine::Settings* settings = StoreOf(engine());
    on = settings != nullptr && settings->GetInt(keys::Assistance) == keys::On;
    if (carController) {
        body_ = carController->GetComponent<engine::Rigidbody2D>();
    }
}

// Only the player's car: the opponents are copies of the same templates, re-tagged.
void DriveAssist::FixedUpdate() {
    CarController* car = carController.get();
    if (!on || car == nullptr || !body_ || car->isAI ||
        !car->gameObject().CompareTag(car_tags::kPlayerBody)) {
        return;
    }
    // The remainder brings the angle into -180 to 180: 350 becomes -10, which is 2 beyond a limit
    // of 8 and gives a torque of +16 before damping.
    const float tilt = std::remainder(car->gameObject().Rotation(), 360.0f);
    const float beyond = std::fabs(tilt) - fromTilt;
    if (beyond > 0) {
        body_->AddTorque(-std::copysign(beyond * kTorquePerDegree, tilt) -
                         body_->angularVelocity() * kTorquePerDegreePerSecond);
    }
}
