#include "upgrades/upgrade_loader.h"

#include "race/game_manager.h"
#include "state/keys.h"
#include "state/store.h"
#include "vehicle/car_controller.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/collider2d.h"
#include "platform/settings/settings.h"

#include <algorithm>

UpgradeLoader::Entry UpgradeLoader::EntryOf(const std::vector<float>& table,
                                            const std::string& key) const {
    const engine::Settings* settings = StoreOf(engine());
    const int32_t level = settings != nullptr ? std::max(settings->GetInt(key, 0), 0) : 0;
    const auto last = static_cast<int32_t>(table.size()) - 1;
    if (level > last) {
        engine::Log::Info(key + " " + std::to_string(level) + " has no upgrade value; level " +
                          std::to_string(last) + " is used");
    }
    const float value = table[static_cast<size_t>(std::min(level, last))];
    return {value, table.front() > 0 ? value / table.front() : 1};
}

// An engine upgrade pulls harder as well as spinning faster: the driven wheel's motor gets its
// torque raised by the same share, and its tyre the grip to put it down (a front-driven car
// would only spin its wheel), so the car gets away and climbs quicker. The root wakes before
// its parts, so the tyre is made with its new grip.
void UpgradeLoader::PullHarder(CarController& car, float gain) {
    engine::WheelJoint2D* joint = car.motorWheel.get();
    if (joint == nullptr || gain == 1) {
        return;
    }
    engine::JointMotor2D motor = joint->motor();
    motor.maxMotorTorque *= gain;
    joint->SetMotor(motor);
    if (joint->connectedBody) {
        if (auto* tyre = joint->connectedBody->GetComponent<engine::Collider2D>()) {
            tyre->friction *= gain;
        }
    }
}

void UpgradeLoader::Awake() {
    manager = engine().FindObjectOfType<GameManager>();
    CarController* car = carController.get();
    if (car == nullptr) {
        return;
    }
    if (!engineUpgrade.empty()) {
        const Entry power = EntryOf(engineUpgrade, keys::Engine(carID));
        car->motorPower = power.value;
        car->powerGain = power.gain;
        PullHarder(*car, power.gain);
    }
    if (!speedUpgrade.empty()) {
        const Entry cap = EntryOf(speedUpgrade, keys::Speed(carID));
        car->maxSpeed = cap.value;
        car->speedGain = cap.gain;
    }
    if (!rotateUpgrade.empty()) {
        car->RotateForce = EntryOf(rotateUpgrade, keys::Suspension(carID)).value;
    }
    if (!fuelUpgrade.empty()) {
        car->boostGain = EntryOf(fuelUpgrade, keys::Fuel(carID)).gain;
    }
}
