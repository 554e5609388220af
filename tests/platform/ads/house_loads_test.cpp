// The house network answers loads as its settings say, after its latency in real time, the
// same way every run with the same seed.

#include "ads_fixture.h"

namespace {

using namespace ads_testing;
namespace code = ads::error_code;

TEST_F(HouseAdsTest, LoadsFailAsTheSettingsSay) {
    struct Case {
        const char* name;
        // Changes one thing in a fresh copy of the common settings, so the rows do not affect each
        // other.
        std::function<void(ads::HouseAdSettings&)> set;
        // The code expected from all four formats, each of which is loaded in turn below.
        int code;
    };
    const Case cases[] = {
        {"fill rate 0", [](auto& s) { s.fillRate = 0; }, code::kNoFill},
        {"no creatives", [](auto& s) { s.creatives.clear(); }, code::kNoFill},
        {"every load failing", [](auto& s) { s.loadFailureRate = 1; }, code::kNetwork},
        {"initialization failing", [](auto& s) { s.initializationFailureRate = 1; },
         code::kInternal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads::HouseAdSettings settings = Settings();
        c.set(settings);
        Start(settings);
        std::optional<ads::AdError> error;
        EXPECT_EQ(Load<ads::InterstitialAd>(&error), nullptr);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, c.code);
        // Cleared so that the interstitial's error cannot pass for the rewarded ad's if the second
        // load reports none.
        error.reset();
        EXPECT_EQ(Load<ads::RewardedAd>(&error), nullptr);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, c.code);

        // Native ads and banners report failure through a listener and not through a load
        // callback, so the test waits for the code itself. Both objects are built on the current
        // SDK and end with the loop body, before the next Start replaces it.
        ads::NativeAdLoader loader(*sdk, kUnit);
        std::optional<int> nativeCode;
        loader.onAdFailedToLoad.AddListener([&nativeCode](const auto& e) { nativeCode = e.code; });
        loader.LoadAd({});
        RunUntil([&nativeCode] { return nativeCode.has_value(); });
        EXPECT_EQ(nativeCode, c.code);

        ads::BannerView banner(*sdk, kUnit, {320, 50}, ads::AdPosition::Top);
        std::optional<int> bannerCode;
        banner.onAdFailedToLoad.AddListener([&bannerCode](const auto& e) { bannerCode = e.code; });
        banner.LoadAd({});
        // The banner is asked to show, so a missing strip can be put down to the failed load and
        // not to a hidden banner.
        banner.Show();
        RunUntil([&bannerCode] { return bannerCode.has_value(); });
        EXPECT_EQ(bannerCode, c.code);
        EXPECT_FALSE(Shows("Banner"));
    }
}

TEST_F(HouseAdsTest, InitializationSaysWhetherItFailed) {
    for (const float rate : {0.0f, 1.0f}) {
        SCOPED_TRACE(rate);
        ads::HouseAdSettings settings = Settings();
        settings.initializationFailureRate = rate;
        // The false leaves initialization to the test, which needs to see its answer.
        Start(settings, false);
        // The outer optional says that the callback came, the inner one whether initialization
        // succeeded. Assigning an empty status still fills the outer one, so the wait also ends at
        // rate 1.
        std::optional<std::optional<ads::InitializationStatus>> answer;
        sdk->Initialize([&answer](const auto& status) { answer = status; });
        RunUntil([&answer] { return answer.has_value(); });
        EXPECT_EQ(answer->has_value(), rate == 0);
    }
}

TEST_F(HouseAdsTest, ALoadBeforeInitializationOrWithoutAUnitIdFails) {
    Start(Settings(), false);
    std::optional<ads::AdError> error;
    EXPECT_EQ(Load<ads::InterstitialAd>(&error), nullptr);
    // The same code as a load after a failed initialization: the caller cannot tell the two apart
    // by it.
    EXPECT_EQ(error->code, code::kInternal);

    Start(Settings());
    bool answered = false;
    // Calls the SDK directly because the Load helper takes no unit id. A request that is turned
    // down is still answered through the callback, with a null ad and an error.
    ads::InterstitialAd::Load(*sdk, "", {}, [&](auto ad, auto e) {
        answered = true;
        EXPECT_EQ(ad, nullptr);
        EXPECT_EQ(e->code, code::kInvalidRequest);
    });
    RunUntil([&answered] { return answered; });
}

TEST_F(HouseAdsTest, AnswersWaitForTheLatencyInRealTimeWhilePaused) {
    ads::HouseAdSettings settings = Settings();
    settings.latencySeconds = 2;
    Start(settings);
    h.engine.time().timeScale = 0;
    std::unique_ptr<ads::InterstitialAd> ad;
    // Not done through the Load helper, which waits for the answer itself and would hide when it
    // came.
    ads::InterstitialAd::Load(*sdk, kUnit, {}, [&ad](auto a, auto) { ad = std::move(a); });
    // Stops one frame short of the two seconds, so the single frame that follows is the one that
    // must bring the ad.
    h.RunRealSeconds(2 - 1.0 / 60);
    EXPECT_EQ(ad, nullptr);
    h.Frames(1);
    EXPECT_NE(ad, nullptr);
}

TEST_F(HouseAdsTest, TheSameSeedGivesTheSameAnswersAndCreativesTakeTurns) {
    // Starts a new network with the seed and writes one word for each of 12 loads: the response id
    // if it was filled, a dash if not. Starting anew is what lets the same seed replay from its
    // beginning.
    const auto answers = [this](uint32_t seed) {
        ads::HouseAdSettings settings = Settings();
        settings.fillRate = 0.5f;
        settings.seed = seed;
        Start(settings);
        std::string served;
        for (int i = 0; i < 12; ++i) {
            auto ad = Load<ads::InterstitialAd>();
            served += ad ? ad->responseInfo().responseId + " " : "- ";
        }
        return served;
    };
    const std::string first = answers(7);
    EXPECT_EQ(answers(7), first);
    EXPECT_NE(answers(8), first);
    // Makes sure the compared text holds both fills and refusals, as a run of only one kind would
    // say little about the seed. The trailing space keeps house-1 from matching house-10.
    EXPECT_NE(first.find("house-1 "), std::string::npos);
    EXPECT_NE(first.find("- "), std::string::npos);

    Start(Settings());
    std::vector<std::string> headlines;
    ads::NativeAdLoader loader(*sdk, kUnit);
    loader.onNativeAdLoaded.AddListener(
        [&headlines](auto ad) { headlines.push_back(ad->headline()); });
    // All three loads are sent before any is answered. Their answers come in the order of the
    // requests, and the third goes back to the first creative.
    for (int i = 0; i < 3; ++i) {
        loader.LoadAd({});
    }
    RunUntil([&headlines] { return headlines.size() == 3; });
    EXPECT_EQ(headlines,
              (std::vector<std::string>{"Spring festival", "Ten new puzzles", "Spring festival"}));
}

} // namespace
