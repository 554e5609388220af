/*
 * Checks how the ad controller brings the ads SDK up and when it asks for ads. The tests drive a
 * fake network through net(), which records the controller's requests as text in calls and holds
 * its answers until a test delivers them. By the time a test body starts, the start-up calls have
 * been made, four lines in all, so tests compare the size with 4 or clear the list before they
 * look at loads. A test that answers the initialization itself runs a frame before it checks the
 * result.
 */
#include "ads_game_fixture.h"

#include "ads/google_ads_settings.h"

namespace {

using ads_game::AdsGameTest;
namespace ads = engine::ads;

TEST_F(AdsGameTest, StartUpAsksForConsentThenStartsTheSdkAndLoadsNothing) {
    // The whole list is compared, so the order counts: consent comes first, and the settings are
    // applied before Initialize.
    EXPECT_EQ(net().calls,
              (std::vector<std::string>{
                  "UpdateConsent", "Configure iosAppPauseOnBackground on, eventsOnMainThread on",
                  "Configure iosAppPauseOnBackground on, eventsOnMainThread on", "Initialize"}));
    EXPECT_EQ(log().Starting("Google Mobile Ads"),
              (std::vector<std::string>{"Google Mobile Ads Initializing."}));
    net().FinishInitialize(true);
    h.Frames(1);
    EXPECT_EQ(log().Count("Google Mobile Ads initialization complete."), 1);
    EXPECT_TRUE(GoogleAdmobController::_isInitialized);
    // Five seconds leave room for a delayed or timed load, which a check right after the start
    // would miss.
    h.RunRealSeconds(5);
    EXPECT_EQ(net().calls.size(), 4u) << "no ad is asked for until the loads on start";
}

TEST_F(AdsGameTest, AFailedStartIsLoggedAndLeavesTheLoadsOnStartIdle) {
    StartAds(false);
    EXPECT_EQ(log().Count("error: Google Mobile Ads initialization failed."), 1);
    EXPECT_FALSE(GoogleAdmobController::_isInitialized);
    controller().LoadAdsOnStart();
    // Still the four start-up calls: after the failed start LoadAdsOnStart sent nothing.
    EXPECT_EQ(net().calls.size(), 4u);
}

TEST_F(AdsGameTest, LoadsOnStartBeforeTheSdkHasStartedLoadNothing) {
    h.Frames(1);
    controller().LoadAdsOnStart();
    EXPECT_EQ(net().pendingLoads(ads::AdFormat::Interstitial), 0);
    EXPECT_EQ(net().pendingLoads(ads::AdFormat::Native), 0);
    net().FinishInitialize(true);
    h.Frames(1);
    // The early LoadAdsOnStart was dropped, not queued, so finishing the initialization does not
    // replay it.
    EXPECT_EQ(net().pendingLoads(ads::AdFormat::Native), 0)
        << "no native ad until the loads on start run again";
    controller().ShowAdInterstitial();
    EXPECT_EQ(net().pendingLoads(ads::AdFormat::Interstitial), 1)
        << "a show request loads what was never loaded";
    controller().LoadAdsOnStart();
    EXPECT_EQ(net().pendingLoads(ads::AdFormat::Native), 1);
}

TEST_F(AdsGameTest, LoadsOnStartAskForEveryFormatInOrder) {
    StartAds();
    // Drops the start-up calls so that the list below holds the loads alone.
    net().calls.clear();
    controller().LoadAdsOnStart();
    const std::string prefix = "ca-app-pub-3940256099942544/";
    // The banner takes two calls, its view and then its load, so four formats give five lines.
    EXPECT_EQ(net().calls,
              (std::vector<std::string>{"LoadInterstitial " + prefix + "1033173712",
                                        "CreateBanner " + prefix + "6300978111 -1x71 Top",
                                        "LoadBanner", "LoadRewarded " + prefix + "5224354917",
                                        "LoadNative " + prefix + "2247696110"}));
    EXPECT_EQ(log().Count("Native  load"), 1);
}

TEST_F(AdsGameTest, ASecondControllerDestroysItselfAndTheFirstKeepsItsAds) {
    StartAds();
    // Gives the first controller a banner view, so that the check of _bannerView below shows
    // whether the copy's end took it away.
    controller().ShowAdBannerAd();
    GoogleAdmobController* first = &controller();
    engine::SceneObject& copy = h.engine.activeScene().CreateObject("Copy");
    copy.AddComponent<GoogleAdmobController>();
    h.Frames(1);
    EXPECT_FALSE(h.engine.Find("Copy"));
    EXPECT_EQ(&controller(), first);
    EXPECT_TRUE(first->_bannerView);
    EXPECT_EQ(net().pendingInitializations(), 0) << "the copy never started";
    // The next scene is empty, so an instance found after the load can only be the one carried
    // over.
    h.engine.scenes().Add("Next", [](engine::Scene&) {});
    h.engine.scenes().LoadScene("Next");
    h.Frames(2);
    EXPECT_TRUE(GoogleAdmobController::s_Instance) << "the controller survives scene loads";
}

TEST_F(AdsGameTest, EveryRequestTakesTheIdOfTheSwitchAtThatMoment) {
    StartAds();
    // The test keeps its own pointer to the settings, so changing m_IsTestAds after handing them
    // over reaches the controller. The first load still uses the test id although a production id
    // is set.
    auto settings = std::make_shared<GoogleAdsSettings>();
    settings->m_IntersititialId = "production-interstitial";
    settings->m_RewardedId = "";
    controller().m_AdsSettings = settings;
    controller().LoadAdInterstitial();
    settings->m_IsTestAds = false;
    controller().LoadAdInterstitial();
    controller().LoadAdRewardedAd();
    // Takes the three loads made above; the start-up calls before them do not matter here.
    const std::vector<std::string> loads(net().calls.end() - 3, net().calls.end());
    EXPECT_EQ(loads, (std::vector<std::string>{
                         "LoadInterstitial ca-app-pub-3940256099942544/1033173712",
                         "LoadInterstitial production-interstitial", "LoadRewarded "}))
        << "an empty production id goes to the SDK unchanged";
}

} // namespace
