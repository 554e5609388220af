// The whole game with its house-ad network at fault: every request failing, no answer ever,
// or a start that fails. A race is still won and left for the main page, no ad shows, and no
// video pays a coin.

#include "headless_game.h"

#include "ads/ads_initilizer.h"
#include "app/first_scene.h"
#include "race/game_manager.h"
#include "scenes/race/race_panels.h"
#include "state/controls.h"
#include "state/keys.h"
#include "state/scene_names.h"

#include "support/settings_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr double kBoundSeconds = 300;

class AdFaultsTest : public SettingsFixture, public ::testing::WithParamInterface<app::AdFaults> {
protected:
    void SetUp() override {
        Store().SetInt(keys::currentTrack, 1);
        Store().SetInt(keys::pp, keys::Yes);
        game = std::make_unique<testing_support::HeadlessGame>(
            Store(), app::GameHouseAds(&Store(), false, GetParam()));
        // As the game starts: the ads in its first scene, whose privacy panel starts them.
        app::OpenFirstScene(game->engine(), std::string(scene_names::Startup), true);
    }
    void TapInto(std::string_view control, std::string_view scene) {
        ASSERT_TRUE(game->Tap(control)) << control << " on " << game->SceneName();
        ASSERT_TRUE(game->RunUntil([&] { return game->SceneName() == scene; }, kBoundSeconds))
            << scene << " did not open; on " << game->SceneName();
        game->Frames(1);
    }
    // The house network's screens of each format, by their object names.
    std::string AdShown() {
        for (const char* ad : {"HouseInterstitial", "HouseRewarded", "HouseBanner"}) {
            if (game->engine().Find(ad) != nullptr) {
                return ad;
            }
        }
        return "";
    }

    std::unique_ptr<testing_support::HeadlessGame> game;
};

TEST_P(AdFaultsTest, TheGameRunsFromTheStartToAWonRaceAndBackWithoutAReward) {
    ASSERT_TRUE(
        game->RunUntil([&] { return game->SceneName() == scene_names::MainPage; }, kBoundSeconds));
    TapInto("Play", scene_names::MapSetting);
    TapInto("Track 1", scene_names::SelectedLevel);
    TapInto("Level 1", scene_names::VehicleSetting);
    TapInto("Play 0", scene_names::Track(1));
    game->autopilot().SetOn(true);
    const auto* manager =
        game->engine().FindWithTag(GameManager::kTag)->GetComponent<GameManager>();
    ASSERT_TRUE(game->RunUntil([&] { return manager->Finished; }, kBoundSeconds));
    ASSERT_TRUE(game->RunUntil(
        [&] { return game->engine().Find(scenes::kWinPanelName) != nullptr; }, kBoundSeconds));
    game->autopilot().SetOn(false);
    const int coins = Store().GetInt(keys::Coins);
    for (int press = 0; press < 3; ++press) {
        ASSERT_TRUE(game->Tap("Double Coins")) << "the button stays usable";
        game->RunUntil([] { return false; }, 20);
    }
    EXPECT_EQ(Store().GetInt(keys::Coins), coins) << "no video, no coins";
    EXPECT_EQ(AdShown(), "");
    TapInto("Next Level", scene_names::SelectedLevel);
    TapInto("Level 2", scene_names::VehicleSetting);
    TapInto("Play 0", scene_names::Track(1));
    game->RunUntil([] { return false; }, 5);
    ASSERT_TRUE(game->Tap(controls::Pause));
    TapInto("Exit", scene_names::MainPage);
    EXPECT_EQ(Store().GetInt(keys::Coins), coins);
    EXPECT_EQ(AdShown(), "");
}

INSTANTIATE_TEST_SUITE_P(Faults, AdFaultsTest,
                         ::testing::Values(app::AdFaults::FailEveryRequest, app::AdFaults::TimeOut,
                                           app::AdFaults::FailToInitialize));

} // namespace
