#include "upgrades/upgrade_loader.h"

#include "race/game_manager.h"
#include "state/keys.h"
#include "state/store.h"
#include "vehicle/car_controller.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"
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
