#pragma once

// On every car template: when the car is created, its stored upgrade levels pick one entry of
// each value table, written into the car before it first drives. Entry 0 is the car without
// upgrades; the race's own power, speed cap and boost are raised by entry L over entry 0, so
// a car never upgraded races exactly as before. Each table holds an entry for every level the
// upgrade screens can sell, one more than their price tables.

#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <cstdint>
#include <string>
#include <vector>

class CarController;
class GameManager;

class UpgradeLoader : public engine::Component {
public:
    int32_t carID = 0;
    engine::Ref<CarController> carController;
    std::vector<float> engineUpgrade; // motor power
    std::vector<float> speedUpgrade;  // speed cap
    std::vector<float> rotateUpgrade; // self-righting and steadiness in the air
    std::vector<float> fuelUpgrade;   // length of a boost, seconds
    bool debug = false;
    engine::Ref<GameManager> manager;

protected:
    void Awake() override;

private:
    struct Entry {
        float value;
        float gain; // over entry 0
    };
    // Entry `level` of `table`; a level past its end takes the last entry, said in the log.
    Entry EntryOf(const std::vector<float>& table, const std::string& key) const;
    static void PullHarder(CarController& car, float gain);
};
