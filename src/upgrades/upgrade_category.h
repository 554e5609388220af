#pragma once

// The four things a car can be upgraded in, in the order of the home screen's upgrade items:
// engine, suspension, speed, fuel. Each has its family of stored levels, one key per car.

#include "state/keys.h"

#include <array>
#include <string_view>

enum class UpgradeCategory { Engine = 0, Suspension = 1, Speed = 2, Fuel = 3 };
inline constexpr int kUpgradeCategoryCount = 4;

struct UpgradeCategoryInfo {
    keys::IndexedKey key;
    std::string_view headText; // the car upgrade panel's title of the item
};

inline constexpr std::array<UpgradeCategoryInfo, kUpgradeCategoryCount> kUpgradeCategories{{
    {keys::Engine, "Upgrade Engine"},
    {keys::Suspension, "Upgrade Suspension"},
    {keys::Speed, "Upgrade Tired"},
    {keys::Fuel, "Upgrade Fuel"},
}};

constexpr const UpgradeCategoryInfo& InfoOf(UpgradeCategory category) {
    return kUpgradeCategories[static_cast<size_t>(category)];
}
