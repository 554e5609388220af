/*
 * Holds the upgrade prices and hands them out one category at a time.
 */
#include "scenes/home/home_tables.h"

#include "scenes/race/track_table.h"
#include "state/keys.h"
#include "state/store.h"

#include "platform/settings/settings.h"

namespace scenes::home {
namespace {

constexpr std::array<std::array<int32_t, kUpgradeSteps>, 4> kUpgradePrices{{
    {300, 600, 1000, 1500, 2200},
    {250, 500, 850, 1300, 1900},
    {300, 650, 1100, 1650, 2300},
    {200, 400, 700, 1100, 1600},
}};

} // namespace

// The category is used as an index unchecked, so it must be 0 to 3; 2 gives 300 up to 2300.
std::vector<int32_t> UpgradePrices(int category) {
    const auto& prices = kUpgradePrices[static_cast<size_t>(category)];
    return {prices.begin(), prices.end()};
}

} // namespace scenes::home
