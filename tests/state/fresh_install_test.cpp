/*
 * Checks what a player's settings hold before and after the first-run values are written. The
 * tests start from an empty store, call WriteFirstRunValues, and read back through the same store
 * or a reopened one. Its result tells whether it wrote anything, and the stored FirstRun text
 * decides that on the next call.
 */
#include "state/first_run.h"
#include "state/keys.h"
#include "support/settings_fixture.h"

#include <string>

namespace {

constexpr int32_t kStartScore = 250;

using FreshInstall = SettingsFixture;

TEST_F(FreshInstall, ReadsTheAbsentDefaults) {
    engine::Settings& settings = Store();
    EXPECT_EQ(settings.GetInt(keys::Coins), 0);
    EXPECT_EQ(settings.GetInt(keys::SelectedCar), 0);
    EXPECT_EQ(settings.GetInt(keys::SelectedLevel), 0);
    EXPECT_EQ(settings.GetInt(keys::currentTrack), 0);
    // Track numbers start at 1, so the loop includes TrackCount itself.
    for (int32_t track = 1; track <= keys::TrackCount; ++track) {
        EXPECT_EQ(settings.GetInt(keys::MapUnlockedLevels(track)), 0) << track;
    }
    EXPECT_EQ(settings.GetString(keys::UnlockedCars, keys::UnlockedCarsDefault), "0,1");
}

TEST_F(FreshInstall, FirstRunWritesItsValuesOnTopOfTheCoinsThere) {
    Store().SetInt(keys::Coins, 10);
    EXPECT_TRUE(WriteFirstRunValues(Store(), kStartScore));

    engine::Settings& settings = Reopen();
    EXPECT_EQ(settings.GetString(keys::FirstRun), "True");
    // The start score is added to the balance and does not replace it: 10 + 250 = 260.
    EXPECT_EQ(settings.GetInt(keys::Coins), 10 + kStartScore);
    EXPECT_EQ(settings.GetInt(keys::Resolution), 2);
    // The comparison is exact, so the float must come back from the file unchanged.
    EXPECT_EQ(settings.GetFloat(keys::EngineVolume), 0.74f);
    EXPECT_EQ(settings.GetFloat(keys::MusicVolume), 1.0f);
    EXPECT_EQ(settings.GetInt(keys::ShowDistance), 3);
    EXPECT_EQ(settings.GetInt(keys::CoinAudio), 3);
    EXPECT_EQ(settings.GetInt(keys::Car(0)), 3);
    EXPECT_EQ(settings.GetInt(keys::Level(0)), 3);
    // Only the listed keys: the rest still read as absent.
    EXPECT_FALSE(settings.HasKey(keys::Car(1)));
    EXPECT_FALSE(settings.HasKey(keys::SelectedCar));
}

TEST_F(FreshInstall, FirstRunHappensOnce) {
    ASSERT_TRUE(WriteFirstRunValues(Store(), kStartScore));
    // The first run stored 2 here. Changing it to 0 exposes a second write, which would bring back
    // 2 and raise the coins from 250 to 500.
    Store().SetInt(keys::Resolution, 0);

    EXPECT_FALSE(WriteFirstRunValues(Reopen(), kStartScore));
    EXPECT_EQ(Store().GetInt(keys::Coins), kStartScore);
    EXPECT_EQ(Store().GetInt(keys::Resolution), 0);
}

// Only the exact text "True" marks the first run as done.
TEST_F(FreshInstall, FirstRunMarkerOtherThanTrueRunsItAgain) {
    // The case differs, so this counts as not done and the coins are granted.
    Store().SetString(keys::FirstRun, "true");
    EXPECT_TRUE(WriteFirstRunValues(Store(), kStartScore));
    EXPECT_EQ(Store().GetInt(keys::Coins), kStartScore);
}

} // namespace
