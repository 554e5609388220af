/*
 * Keeps the level and price arithmetic that the upgrade screens share. The stored level is the
 * index of the next price, and NextUpgradePrice is the one place that decides whether a category
 * is complete; both price labels go through it.
 */
#include "upgrades/upgrade_rule.h"

#include "platform/settings/settings.h"

#include <algorithm>

namespace {

constexpr const char* kCompleted = "Completed";

std::string Fraction(const char* prefix, int32_t level, size_t count) {
    return prefix + std::to_string(level) + " / " + std::to_string(count);
}

} // namespace

int32_t StoredUpgradeLevel(const engine::Settings& settings, UpgradeCategory category,
                           int32_t car) {
    return std::max(settings.GetInt(InfoOf(category).key(car), 0), 0);
}

void StoreUpgradeLevel(engine::Settings& settings, UpgradeCategory category, int32_t car,
                       int32_t level) {
    // Written as given; negative values are only corrected on reading.
    settings.SetInt(InfoOf(category).key(car), level);
}

std::optional<int32_t> NextUpgradePrice(std::span<const int32_t> prices, int32_t level) {
    // The sign is tested before the cast, which would turn -1 into a huge index. For {100, 200},
    // level 1 gives 200 and level 2 gives none; an empty table is complete at level 0.
    if (level < 0 || static_cast<size_t>(level) >= prices.size()) {
        return std::nullopt;
    }
    return prices[static_cast<size_t>(level)];
}

std::string LevelLabel(int32_t level, size_t count) {
    return Fraction("Level: ", level, count);
}

std::string BoughtLevelLabel(int32_t level, size_t count) {
    return Fraction("Level : ", level, count);
}

std::string ShopPriceLabel(std::span<const int32_t> prices, int32_t level) {
    const auto price = NextUpgradePrice(prices, level);
    return price ? std::to_string(*price) + " $" : kCompleted;
}

std::string PanelPriceLabel(std::span<const int32_t> prices, int32_t level) {
    const auto price = NextUpgradePrice(prices, level);
    return price ? "Upgrade cost : " + std::to_string(*price) + " coins" : kCompleted;
}
