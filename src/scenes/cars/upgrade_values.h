#pragma once

// What each bought upgrade level gives a car, and how many levels the upgrade screens sell.
// Entry 0 of each table is the car as the race has always had it; every level raises it by a
// fixed share of that. The raised race values stay under the boost pads' (power 3400, cap
// 30), so a boost is always a boost.

#include <vector>

namespace scenes {

inline constexpr int kUpgradeSteps = 5; // levels 0 to 5

struct UpgradeValues {
    std::vector<float> engine; // motor power, degrees per second: the car's own 1400 ...
    std::vector<float> speed;  // speed cap: the car's own 30 ...
    std::vector<float> rotate; // RotateForce: the car's own 140 ...
    std::vector<float> fuel;   // seconds of a boost: the pads' own 3 ...
};

// The same shares for every car.
UpgradeValues CarUpgradeValues();

} // namespace scenes
