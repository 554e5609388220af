/*
 * Checks the layer between the game and the ad controller: the access point that outlives scenes,
 * the start-up sequence that waits for the network, the component that asks for an interstitial,
 * and the exception guard. The outcomes are mostly read from the log, by counting lines, while the
 * scripted network is switched on and off and real time is advanced by hand.
 */
#include "ads_game_fixture.h"

#include "ads/ads_initilizer.h"
#include "utilities/exception_guard.h"

#include "platform/device/screen_sleep.h"

#include <stdexcept>

namespace {

using ads_game::AdsGameTest;
namespace ads = engine::ads;

class AdPlacementTest : public AdsGameTest {
protected:
    AdPlacementTest() { StartAds(); }
    // A request ends in one of these two lines, depending on whether an ad is held, so their sum
    // counts requests whatever the load state.
    int InterstitialRequests() {
        return log().Count("error: Interstitial ad is not ready yet.") +
               log().Count("Showing interstitial ad.");
    }
    int LoadsOnStart() { return log().Count("Native  load"); }
};

TEST_F(AdPlacementTest, TheAccessPointOutlivesScenesKeepsTheScreenAwakeAndForwards) {
    EXPECT_EQ(engine::CurrentSleepTimeout(), engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(AssignAdIds_QV::instance->privacypolicy, testing_support::AdStage::kPrivacyLink);
    h.engine.scenes().Add("Next", [](engine::Scene&) {});
    h.engine.scenes().LoadScene("Next");
    h.Frames(2);
    ASSERT_TRUE(AssignAdIds_QV::instance);
    ASSERT_TRUE(AdsInitilizer::instance) << "it waits on beside the access point";
    AssignAdIds_QV::instance->ShowBanner();
    EXPECT_TRUE(net().banner()->shown);
    AssignAdIds_QV::instance->HideBanner();
    EXPECT_FALSE(net().banner()->shown);
    // The access point passes the call on even while offline. Testing the network first is left to
    // its callers, as the caller test below shows.
    network.online = false;
    AssignAdIds_QV::instance->CallInterstitialAd();
    EXPECT_EQ(InterstitialRequests(), 1) << "asked with no test of the network";
}

TEST_F(AdPlacementTest, TheStartUpSequenceTestsEveryFifteenSecondsUntilOnline) {
    network.online = false;
    AdsInitilizer::instance->CallAdsNow();
    h.RunRealSeconds(20);
    EXPECT_EQ(LoadsOnStart(), 0);
    EXPECT_TRUE(network.pinged.empty());
    network.online = true; // back 20 s after the start: the check at 31 s finds it
    h.RunRealSeconds(10.9);
    EXPECT_EQ(LoadsOnStart(), 0);
    h.RunRealSeconds(0.2);
    EXPECT_EQ(LoadsOnStart(), 1);
    EXPECT_EQ(network.pinged, std::vector<std::string>{"127.0.0.1"}) << "one test, for the log";
    network.Answer(25);
    h.RunRealSeconds(60);
    EXPECT_EQ(LoadsOnStart(), 1) << "the loads are asked for once";
    EXPECT_EQ(log().Count("Internet reachable by ping: yes (127.0.0.1, 25 ms)"), 1);
}

// A stopped game clock must not hold up the loads. Two calls start two independent runs, so two
// loads are expected just after 1 s.
TEST_F(AdPlacementTest, TheStartUpSequenceCountsRealTimeAndEachRunAsksOnce) {
    h.engine.time().timeScale = 0;
    AdsInitilizer::instance->CallAdsNow();
    AdsInitilizer::instance->CallAdsNow();
    h.RunRealSeconds(0.9);
    EXPECT_EQ(LoadsOnStart(), 0);
    h.RunRealSeconds(0.2);
    EXPECT_EQ(LoadsOnStart(), 2);
}

TEST_F(AdPlacementTest, TheCallerAsksForAnInterstitialOnlyWhileOnline) {
    struct Case {
        bool adCall;
        bool online;
        int onEnable;
        int onCall;
    };
    const Case cases[] = {
        {false, true, 1, 1}, {true, true, 0, 1}, {false, false, 0, 0}, {true, false, 0, 0}};
    for (const Case& c : cases) {
        network.online = c.online;
        engine::SceneObject& panel = h.engine.activeScene().CreateObject("Panel");
        // The panel is switched off before the component is added, so `Ad_call` is set before the
        // first enabling can read it.
        panel.SetActive(false);
        auto& caller = panel.AddComponent<AdsCaller_QV>();
        caller.Ad_call = c.adCall;
        const int before = InterstitialRequests();
        panel.SetActive(true);
        panel.SetActive(false);
        panel.SetActive(true);
        // The panel was enabled twice, hence the factor 2. With `Ad_call` false and the network
        // on, the count is 2 here and 3 after the direct call; with `Ad_call` true it is 0, then
        // 1.
        EXPECT_EQ(InterstitialRequests() - before, 2 * c.onEnable) << c.adCall << c.online;
        caller.CallingAdsThroughAssignIds();
        EXPECT_EQ(InterstitialRequests() - before, 2 * c.onEnable + c.onCall);
        h.engine.Destroy(panel);
        h.Frames(1);
    }
}

TEST_F(AdPlacementTest, AnExceptionInAGuardedOperationIsReportedWithItsName) {
    Guarded("Test.Operation", [] { throw std::runtime_error("broken on purpose"); });
    EXPECT_EQ(log().Count("error: Exception in Test.Operation: broken on purpose"), 1);
    // An int carries no message, so the report falls back to a fixed text.
    Guarded("Test.Other", [] { throw 42; });
    EXPECT_EQ(log().Count("error: Exception in Test.Other: an exception of an unknown kind"), 1);
}

} // namespace
