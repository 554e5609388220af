#include "scenes/cars/upgrade_values.h"

#include "track/booster_controller.h"
#include "vehicle/car_controller.h"

namespace scenes {
namespace {

// Of the level-0 value, per level bought.
constexpr float kEngineStep = 0.06f; // 2500 becomes 3250 at level 5
constexpr float kSpeedStep = 0.04f;  // 22 becomes 26.4
constexpr float kRotateStep = 0.25f; // self-righting up to 2.25 times as strong
constexpr float kFuelStep = 0.2f;    // a 3 s boost lasts up to 6 s

std::vector<float> Steps(float base, float step) {
    std::vector<float> table;
    for (int level = 0; level <= kUpgradeSteps; ++level) {
        table.push_back(base * (1 + step * static_cast<float>(level)));
    }
    return table;
}

} // namespace

UpgradeValues CarUpgradeValues() {
    const CarController car;
    const Booster_Controller pad;
    return {Steps(car.motorPower, kEngineStep), Steps(car.maxSpeed, kSpeedStep),
            Steps(car.RotateForce, kRotateStep), Steps(pad.boosterLeaveValue, kFuelStep)};
}

} // namespace scenes
