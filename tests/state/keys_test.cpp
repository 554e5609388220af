/*
 * Pins the exact text of the settings keys that are built from a number or a name. A changed
 * spelling would make values already saved under the old key read as absent.
 */
#include "state/keys.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct FamilyKey {
    std::string formed;
    const char* expected;
};

// Saved data from earlier runs is found only if every family forms its keys exactly so.
TEST(KeyFamilies, FormKeysWithoutSeparatorOrPadding) {
    // Numbers of several digits show that nothing is padded or cut. RewardedUnlock gives the name
    // back as it is. BestRun puts underscores between its numbers: without them (1, 11, 0) and
    // (11, 1, 0) would both end in 1110.
    const FamilyKey cases[] = {
        {keys::Car(0), "Car0"},
        {keys::Car(12), "Car12"},
        {keys::Level(7), "Level7"},
        {keys::BestDistance(3), "BestDistance3"},
        {keys::Engine(3), "Engine3"},
        {keys::Suspension(10), "Suspension10"},
        {keys::Speed(1), "Speed1"},
        {keys::Fuel(100), "Fuel100"},
        {keys::Fuel(std::numeric_limits<int32_t>::max()), "Fuel2147483647"},
        {keys::MapUnlockedLevels(1), "Map1UnlockedLevels"},
        {keys::MapUnlockedLevels(keys::TrackCount), "Map6UnlockedLevels"},
        {keys::UnlockTrack(keys::TrackLockName(2)), "UnlockTracklock2"},
        {keys::UnlockTrack(keys::TrackLockName(6)), "UnlockTracklock6"},
        {keys::UnlockTrack("FirstLock"), "UnlockTrackFirstLock"},
        {keys::PurchasedCar("CarLock 3"), "PurchasedCarCarLock 3"},
        {keys::RewardedUnlock("RewardLock"), "RewardLock"},
        {keys::BestRun(1, 0, 0), "BestRun1_0_0"},
        {keys::BestRun(6, 7, 12), "BestRun6_7_12"},
    };
    for (const FamilyKey& key : cases) {
        EXPECT_EQ(key.formed, key.expected);
    }
}

} // namespace
