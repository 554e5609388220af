#pragma once

// The prices and texts of the home screen's menus, one table per kind: what a level or a car
// costs on every screen that sells it, the upgrade steps of each category (kUpgradeSteps of
// them, as the cars' upgrade values expect), the first run's coins and the upgrades' texts.

#include "scenes/cars/upgrade_values.h"
#include "scenes/levels/level_table.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace scenes::home {

inline constexpr int32_t kStartScore = 500;

// Level 1 and the first car are free.
inline constexpr std::array<int32_t, kLevelsPerTrack> kLevelPrices{0,    300,  600,  900,
                                                                   1300, 1700, 2200, 2800};
inline constexpr std::array<int32_t, 6> kCarPrices{0, 800, 1200, 1800, 2500, 3200};

struct UpgradeText {
    std::string_view name;
    std::string_view content;
};
inline constexpr std::array<UpgradeText, 4> kUpgradeTexts{{
    {"Engine", "More torque and grip: away and uphill sooner."},
    {"Suspension", "Rights itself sooner and lands straighter."},
    {"Tyres", "A higher top speed on every stretch."},
    {"Fuel", "Every boost pad pushes you for longer."},
}};

// The price of each step, engine, suspension, speed (tyres) and fuel.
std::vector<int32_t> UpgradePrices(int category);

} // namespace scenes::home
