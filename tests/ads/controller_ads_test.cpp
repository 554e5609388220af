/*
 * Exercises the ad controller for banners, interstitials and rewarded videos, with the test
 * playing both the SDK and the player. An ad is asked for, filled or failed by the network, shown,
 * and then driven by events such as `Open`, `Earn` and `Close`; a frame is run before the results
 * are read. A rewarded request takes a callback that pays and may take a second one that gets the
 * reason for not paying. Closing an ad, or failing to open it, leads to the next load, and several
 * tests have to clear that load away.
 */
#include "ads_game_fixture.h"

namespace {

using ads_game::AdsGameTest;
namespace ads = engine::ads;
using NoReward = GoogleAdmobController::NoReward;

class ControllerTest : public AdsGameTest {
protected:
    ControllerTest() { StartAds(); }
};

TEST_F(ControllerTest, ABannerAskedToShowBeforeItExistsIsMadeLoadedAndShown) {
    controller().HideAd();
    EXPECT_TRUE(log().Starting("Hiding").empty()) << "no view, nothing to hide or log";
    controller().ShowAdBannerAd();
    EXPECT_EQ(log().Starting("Creating banner"),
              (std::vector<std::string>{"Creating banner view."}));
    EXPECT_EQ(log().Count("Banner view created."), 1);
    EXPECT_EQ(log().Count("Loading banner ad."), 1);
    // The first request creates the view and loads it, which already shows it without this line.
    // Only a request that finds an existing view writes it, so the count is 1 after the second
    // call.
    EXPECT_EQ(log().Count("Showing banner view."), 0);
    ASSERT_TRUE(net().banner());
    EXPECT_TRUE(net().banner()->shown);
    net().banner()->Loaded({"r-1", "net"});
    net().banner()->FailToLoad({3, "no fill"});
    net().banner()->Pay({1500, "USD"});
    h.Frames(1);
    EXPECT_EQ(log().Count("Banner view loaded an ad with response : response r-1 from net"), 1);
    EXPECT_EQ(log().Count("error: Banner view failed to load an ad with error : code 3: no fill"),
              1);
    EXPECT_EQ(log().Count("Banner view paid 1500 USD."), 1);
    controller().ShowAdBannerAd();
    controller().HideAd();
    EXPECT_EQ(log().Count("Showing banner view."), 1);
    EXPECT_FALSE(net().banner()->shown);
    controller().CreateBannerView();
    EXPECT_EQ(log().Count("Destroying banner view."), 1) << "a new view replaces the old";
}

// A request with nothing held starts a load, but the ad that arrives is not shown by itself; it
// waits for the next request.
TEST_F(ControllerTest, AnInterstitialNotReadyIsReportedLoadedAndShownOnTheNextRequest) {
    controller().ShowAdInterstitial();
    EXPECT_EQ(log().Count("error: Interstitial ad is not ready yet."), 1);
    EXPECT_EQ(net().pendingLoads(ads::AdFormat::Interstitial), 1);
    auto ad = net().FillFullScreen(ads::AdFormat::Interstitial, {"i-1", "net"});
    h.Frames(1);
    EXPECT_EQ(log().Count("Interstitial ad loaded with response : response i-1 from net"), 1);
    controller().ShowAdInterstitial();
    EXPECT_EQ(log().Count("Showing interstitial ad."), 1);
    EXPECT_EQ(ad->shows, 1);
}

// Two formats with two endings make four passes. The controller starts the following load itself,
// without being asked.
TEST_F(ControllerTest, ClosingOrFailingToOpenStartsTheNextLoadOfTheSameFormat) {
    for (const ads::AdFormat format : {ads::AdFormat::Interstitial, ads::AdFormat::Rewarded}) {
        const bool interstitial = format == ads::AdFormat::Interstitial;
        for (const bool closes : {true, false}) {
            interstitial ? controller().LoadAdInterstitial() : controller().LoadAdRewardedAd();
            auto ad = net().FillFullScreen(format);
            h.Frames(1);
            interstitial ? controller().ShowAdInterstitial() : controller().ShowAdRewardedAd({});
            ad->Open();
            closes ? ad->Close() : ad->FailToShow({7, "broken"});
            h.Frames(1);
            EXPECT_EQ(net().pendingLoads(format), 1) << interstitial << closes;
            // Failing the automatic load leaves nothing pending or held, so the next pass fills
            // the load it asked for.
            net().FailFullScreen(format, {3, "no fill"});
            h.Frames(1);
        }
    }
    EXPECT_EQ(log().Count("Interstitial ad full screen content closed."), 1);
    EXPECT_EQ(log().Count("error: Rewarded ad failed to open full screen content with error : "
                          "code 7: broken"),
              1);
    // Each of the two rewarded passes failed its follow-up load once, and only one of them failed
    // to open.
    EXPECT_EQ(log().Count("error: Rewarded ad failed to load an ad with error : code 3: no fill"),
              2);
}

// The empty answer has to be caught as a case of its own: it is logged as an error and no ad is
// held afterwards.
TEST_F(ControllerTest, ALoadWithNeitherAdNorErrorIsAnUnexpectedError) {
    controller().LoadAdRewardedAd();
    net().AnswerFullScreenEmpty(ads::AdFormat::Rewarded);
    h.Frames(1);
    EXPECT_EQ(
        log().Count(
            "error: Unexpected error: Rewarded load event fired with null ad and null error."),
        1);
    EXPECT_FALSE(controller()._rewardedAd);
}

// The request is settled at once with `NotReady`, while a load is started for a later one. Were it
// kept waiting, a video could start long after the player had asked.
TEST_F(ControllerTest, ARewardedVideoNotReadyDropsTheRequestAndNeverPays) {
    int paid = 0;
    std::vector<NoReward> unpaid;
    controller().ShowAdRewardedAd([&paid] { ++paid; },
                                  [&unpaid](NoReward why) { unpaid.push_back(why); });
    EXPECT_EQ(log().Count("error: Rewarded ad is not ready yet."), 1);
    EXPECT_EQ(net().pendingLoads(ads::AdFormat::Rewarded), 1);
    auto ad = net().FillFullScreen(ads::AdFormat::Rewarded);
    h.Frames(1);
    EXPECT_EQ(ad->shows, 0) << "the dropped request is not served by the next load";
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(unpaid, (std::vector<NoReward>{NoReward::NotReady}));
}

// Each request is settled once, either by paying or by a single reason. A second `Earn` on the
// same video adds nothing, and closing without `Earn` gives `ClosedEarly`.
TEST_F(ControllerTest, OnlyAVideoWatchedToItsEndPaysAndOnlyOnce) {
    struct Case {
        const char* name;
        std::function<void(ads::ScriptedFullScreenAd&)> player;
        int paid;
        std::vector<NoReward> unpaid;
    };
    const Case cases[] = {
        {"watched", [](ads::ScriptedFullScreenAd& ad) { WatchToTheEnd(ad); }, 1, {}},
        {"earned twice",
         [](ads::ScriptedFullScreenAd& ad) {
             ad.Open();
             ad.Earn({"coins", 1});
             ad.Earn({"coins", 1});
             ad.Close();
         },
         1,
         {}},
        {"closed early",
         [](ads::ScriptedFullScreenAd& ad) {
             ad.Open();
             ad.Close();
         },
         0,
         {NoReward::ClosedEarly}},
        {"failed",
         [](ads::ScriptedFullScreenAd& ad) {
             ad.FailToShow({7, "broken"});
         },
         0,
         {NoReward::FailedToShow}},
        {"never opens", [](ads::ScriptedFullScreenAd&) {}, 0, {NoReward::TimedOut}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ad = HoldRewarded();
        int paid = 0;
        std::vector<NoReward> unpaid;
        controller().ShowAdRewardedAd([&paid] { ++paid; },
                                      [&unpaid](NoReward why) { unpaid.push_back(why); });
        c.player(*ad);
        // Running past the opening limit in every case does two things: it lets the video that
        // never opens end as `TimedOut`, and it shows that the limit adds no second result to
        // requests already settled.
        h.RunRealSeconds(GoogleAdmobController::kRewardedOpenSeconds + 1);
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(unpaid, c.unpaid);
        // The load that follows a shown video is failed here, so that `HoldRewarded` starts the
        // next case with its own.
        net().FailFullScreen(ads::AdFormat::Rewarded, {3, "no fill"});
        h.Frames(1);
    }
    // The watched video and the one earned twice give one line each; the repeated reward is not
    // logged either.
    EXPECT_EQ(log().Count("Rewarded ad granted a reward: 1 coins"), 2);
}

// An empty callback is allowed: the reward is still logged, with its fraction kept as 2.5.
TEST_F(ControllerTest, AVideoWithoutACallbackLogsItsReward) {
    auto ad = HoldRewarded();
    controller().ShowAdRewardedAd({});
    ad->Open();
    ad->Earn({"Reward", 2.5});
    ad->Close();
    h.Frames(1);
    EXPECT_EQ(log().Count("Rewarded ad granted a reward: 2.5 Reward"), 1);
}

// A load that arrives while a video plays, or a second request, must not end the video.
TEST_F(ControllerTest, TheVideoOnTheScreenPlaysOnWhateverElseArrives) {
    controller().LoadAdRewardedAd();
    // The second load is left open on purpose, so that it can be filled while the first video is
    // playing.
    controller().LoadAdRewardedAd();
    auto playing = net().FillFullScreen(ads::AdFormat::Rewarded);
    h.Frames(1);
    int paid = 0;
    controller().ShowAdRewardedAd([&paid] { ++paid; });
    playing->Open();
    std::vector<NoReward> second;
    // The second request would add 100, so a wrong payment shows up in the total: 1 is right,
    // while 101 would mean that both requests were paid.
    controller().ShowAdRewardedAd([&paid] { paid += 100; },
                                  [&second](NoReward why) { second.push_back(why); });
    net().FillFullScreen(ads::AdFormat::Rewarded);
    h.Frames(1);
    // `playing` is a handle that turns null once its ad is destroyed, so this catches a late load
    // that replaces the video on the screen.
    ASSERT_TRUE(playing) << "the video on the screen was destroyed";
    playing->Earn({"coins", 1});
    playing->Close();
    h.Frames(1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(second, (std::vector<NoReward>{NoReward::NotReady}));
}

// All five events are raised before a single frame runs, so none may be lost or logged twice when
// they arrive together.
TEST_F(ControllerTest, EventsOfFullScreenAdsAreLogged) {
    controller().LoadAdInterstitial();
    auto ad = net().FillFullScreen(ads::AdFormat::Interstitial);
    h.Frames(1);
    controller().ShowAdInterstitial();
    ad->Open();
    ad->Impression();
    ad->Click();
    ad->Pay({20, "EUR"});
    ad->Close();
    h.Frames(1);
    for (const char* line :
         {"Interstitial ad full screen content opened.", "Interstitial ad recorded an impression.",
          "Interstitial ad was clicked.", "Interstitial ad paid 20 EUR.",
          "Interstitial ad full screen content closed."}) {
        EXPECT_EQ(log().Count(line), 1) << line;
    }
}

} // namespace
