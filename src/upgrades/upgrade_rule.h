#pragma once

// What both upgrade screens share: a car's stored level in a category, its price table (P[L]
// is the price of the step from L to L + 1; at L = the table's length the category is
// complete) and the labels they show.

#include "upgrades/upgrade_category.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {
class Settings;
}

// A stored negative level reads as 0, so it never indexes before the table.
int32_t StoredUpgradeLevel(const engine::Settings& settings, UpgradeCategory category, int32_t car);
void StoreUpgradeLevel(engine::Settings& settings, UpgradeCategory category, int32_t car,
                       int32_t level);

// The price of the next step, or none once the category is complete.
std::optional<int32_t> NextUpgradePrice(std::span<const int32_t> prices, int32_t level);

// "Level: L / n" as a screen opens; the upgrade shop writes "Level : L / n" after a purchase.
std::string LevelLabel(int32_t level, size_t count);
std::string BoughtLevelLabel(int32_t level, size_t count);
// The upgrade shop's price: "P $", or "Completed".
std::string ShopPriceLabel(std::span<const int32_t> prices, int32_t level);
// The car upgrade panel's price: "Upgrade cost : P coins", or "Completed".
std::string PanelPriceLabel(std::span<const int32_t> prices, int32_t level);
