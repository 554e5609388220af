/*
 * Runs the race manager with a car moved by hand and checks the finish, the distance display, the
 * coins and the best distance. Data enters through the car's x or AddCoin and comes out in the
 * texts, the slider and the settings store. The fixture waits out the start countdown, so tests
 * begin with the race already running.
 */
#include "support/headless.h"
#include "support/settings_fixture.h"

#include "race/game_manager.h"
#include "race/start_point.h"
#include "state/keys.h"
#include "state/wallet.h"
#include "vehicle/car_controller.h"

#include "platform/ui/slider.h"

#include <limits>

namespace {

// The manager with a start point whose player car is a bare object placed by hand.
class GameManagerTest : public SettingsFixture {
protected:
    GameManagerTest() {
        // The store is provided and given its 40 coins before the manager is created, since the
        // manager's first coin text comes from it.
        h.engine.services().Provide(&Store());
        Store().SetInt(keys::Coins, 40);
        engine::Scene& scene = h.engine.activeScene();
        engine::SceneObject& body = scene.CreateObject("Body");
        car = &body.AddComponent<CarController>();
        start = &scene.CreateObject("StartPoint").AddComponent<StartPoint>();
        start->playerCar = *car;
        engine::SceneObject& o = scene.CreateObject("GameManager");
        manager = &o.AddComponent<GameManager>();
        manager->StartPoint = *start;
        manager->targetDistance = 115;
        manager->CoinTXT = o.AddChild("Coins").AddComponent<engine::Text>();
        manager->DistanceTXT = o.AddChild("Distance").AddComponent<engine::Text>();
        manager->DitanceSlider = o.AddChild("Bar").AddComponent<engine::Slider>();
        // The extra 0.1 s carries the clock past the delay rather than just up to it; the finish
        // test relies on Started being true here.
        h.RunRealSeconds(GameManager::kCountingDelay + 0.1);
    }
    // One frame is needed after the move, because the manager notices the new x in its frame
    // update.
    void At(float x) {
        car->gameObject().localPosition.x = x;
        h.Frames(1);
    }

    testing_support::HeadlessEngine h;
    CarController* car = nullptr;
    StartPoint* start = nullptr;
    GameManager* manager = nullptr;
};

TEST_F(GameManagerTest, TheRaceEndsOnlyStrictlyPastGoalMinusFive) {
    ASSERT_TRUE(manager->Started);
    // The goal is 115, so the line lies at 110, and reaching it exactly is not enough.
    At(110.0f);
    EXPECT_FALSE(manager->Finished) << "exactly goal - 5";
    At(110.01f);
    EXPECT_TRUE(manager->Finished);
    EXPECT_EQ(Store().GetInt(keys::Ad), 1);
}

TEST_F(GameManagerTest, TheDistanceShowsTheGreatestXReached) {
    struct Step {
        float x;
        const char* shown;
    };
    // A start behind zero shows 0, fractions are cut off (57.9 gives 57), and driving back to 40
    // does not lower the number.
    const Step steps[] = {{-3, "0"}, {57.9f, "57"}, {40, "57"}, {60.2f, "60"}};
    for (const Step& s : steps) {
        At(s.x);
        EXPECT_EQ(manager->DistanceTXT->text, s.shown) << s.x;
    }
    // The bar keeps the fraction that the text drops, and its end is the full goal of 115, not the
    // 110 where the race finishes.
    EXPECT_FLOAT_EQ(manager->DitanceSlider->value(), 60.2f);
    EXPECT_FLOAT_EQ(manager->DitanceSlider->maxValue, 115);
}

TEST_F(GameManagerTest, CoinsAreSavedAtOnceAndPopTheWallet) {
    EXPECT_EQ(manager->CoinTXT->text, "40");
    manager->AddCoin(5);
    manager->AddCoin(0);
    EXPECT_EQ(Store().GetInt(keys::Coins), 45);
    EXPECT_EQ(manager->CoinTXT->text, "45");
    // Pops add up when no frame runs between them, and a pickup of 0 pops too, hence two steps on
    // top of the normal scale of 1.
    EXPECT_FLOAT_EQ(manager->CoinTXT->gameObject().localScale.y, 1 + 2 * GameManager::kCoinPop);
    h.RunRealSeconds(0.1);
    EXPECT_FLOAT_EQ(manager->CoinTXT->gameObject().localScale.y, 1);
}

TEST_F(GameManagerTest, ARewardCreditedDuringTheRaceSurvivesTheNextPickup) {
    manager->AddCoin(5);
    Wallet(Store()).Credit(500); // the double-coins reward, paid beside the race
    manager->AddCoin(100);
    // 40 + 5 + 500 + 100. A manager that added to a total of its own would write 145 here and lose
    // the reward.
    EXPECT_EQ(Store().GetInt(keys::Coins), 645);
    EXPECT_EQ(manager->CoinTXT->text, "645");
}

TEST_F(GameManagerTest, APickupOnANearlyFullWalletStopsAtTheLargestBalance) {
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    // There is room for 47 more coins, so the first 100 already reaches the limit and the second
    // must leave it there instead of wrapping to a negative balance.
    Store().SetInt(keys::Coins, 2147483600);
    manager->AddCoin(100);
    manager->AddCoin(100);
    EXPECT_EQ(Store().GetInt(keys::Coins), kMost);
    EXPECT_EQ(manager->CoinTXT->text, std::to_string(kMost));
}

// The level cards show the best distance of each level: a race's end keeps the farthest x
// reached when it beats the stored one, for the level raced.
TEST_F(GameManagerTest, TheEndOfARaceKeepsTheBestDistanceOfItsLevel) {
    struct Case {
        int32_t stored;
        int32_t kept;
    };
    for (const Case& c : {Case{0, 110}, Case{90, 110}, Case{400, 400}}) {
        SCOPED_TRACE(c.stored);
        // Set after the manager has started, so the level has to be read later than that. Level 3
        // also differs from the default 0, whose key must stay absent.
        Store().SetInt(keys::SelectedLevel, 3);
        Store().SetInt(keys::BestDistance(3), c.stored);
        // One manager serves all three cases, so the finished flag and the reached distance are
        // put back for the next race.
        manager->Finished = false;
        manager->DistanceTemp = 0;
        At(100.5f);
        // 100.5 is still short of the line and 110.75 crosses it. The best is stored in whole
        // metres, so 110 replaces 0 and 90 but not 400.
        At(110.75f);
        EXPECT_TRUE(manager->Finished);
        EXPECT_EQ(Store().GetInt(keys::BestDistance(3)), c.kept);
        EXPECT_FALSE(Store().HasKey(keys::BestDistance(0)));
    }
}

} // namespace
