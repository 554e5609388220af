// Every completion and event reaches the game on the main thread in a later frame, never
// inside the call that started it, and never reaches an ad object that is gone.

#include "ads_fixture.h"

#include "platform/ads/while_alive.h"

#include <thread>

namespace {

using namespace ads_testing;
using ads::AdFormat;

// Plays both sides of the ads SDK: a test makes the game's request, then answers it through the
// scripted network, or through the handle that a Fill call returns for the network's side of the
// ad. Answers and events wait until h.Frames runs, which gives a test a gap in which to check that
// nothing has arrived, or to destroy the receiver. The callbacks write to locals of the test, so
// an empty log or a zero counter is the proof of silence. The fixture's SDK is used without being
// initialized first, except where initializing is itself the request under test.
TEST_F(ScriptedAdsTest, AnswersArriveInTheNextFrameOnTheMainThread) {
    struct Case {
        const char* name;
        std::function<void(std::function<void()>)> ask; // starts a request that calls `arrived`
        std::function<void()> answer;                   // the network answers it
    };
    // Captured by reference in the consent case, so it has to outlive the loop that runs the
    // cases.
    ads::ConsentRequestParameters parameters;
    // The cases share one SDK and one network, so each must answer its own request and leave
    // nothing pending for the next.
    const Case cases[] = {
        {"initialize", [&](auto arrived) { sdk.Initialize([arrived](const auto&) { arrived(); }); },
         [&] { net.FinishInitialize(true); }},
        {"interstitial",
         [&](auto arrived) {
             ads::InterstitialAd::Load(sdk, kUnit, {}, [arrived](auto, auto) { arrived(); });
         },
         [&] { net.FillFullScreen(AdFormat::Interstitial); }},
        {"rewarded",
         [&](auto arrived) {
             ads::RewardedAd::Load(sdk, kUnit, {}, [arrived](auto, auto) { arrived(); });
         },
         [&] {
             // A failure rather than a fill, to show that errors wait for the frame just as ads
             // do.
             net.FailFullScreen(AdFormat::Rewarded, {ads::error_code::kNoFill, "none"});
         }},
        {"consent update",
         [&](auto arrived) {
             sdk.consentInformation().Update(parameters, [arrived](const auto&) { arrived(); });
         },
         [&] {
             net.AnswerConsentUpdate({ads::ConsentStatus::Required, true, std::nullopt});
         }},
        {"consent form",
         [&](auto arrived) { ads::ConsentForm::Load(sdk, [arrived](auto, auto) { arrived(); }); },
         [&] { net.FillConsentForm(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int arrivals = 0;
        std::thread::id thread;
        c.ask([&] {
            ++arrivals;
            thread = std::this_thread::get_id();
        });
        c.answer(); // at once, before any frame
        EXPECT_EQ(arrivals, 0);
        h.Frames(1);
        EXPECT_EQ(arrivals, 1);
        EXPECT_EQ(thread, std::this_thread::get_id());
        // More frames after the delivery show that an answer is handed over once and not repeated.
        h.Frames(3);
        EXPECT_EQ(arrivals, 1);
    }
}

TEST_F(ScriptedAdsTest, AnAdsEventsArriveInTheOrderTheyWereSent) {
    std::unique_ptr<ads::InterstitialAd> ad;
    ads::InterstitialAd::Load(sdk, kUnit, {}, [&ad](auto loaded, auto) { ad = std::move(loaded); });
    // The returned handle is the network's end of this ad; the test sends events through it as a
    // real network would.
    auto network = net.FillFullScreen(AdFormat::Interstitial);
    h.Frames(1);
    // The ad object exists only once the frame has delivered it, so listeners can't be added any
    // earlier.
    ASSERT_TRUE(ad && ad->CanShowAd());
    std::vector<std::string> log;
    Listen(*ad, log);
    ad->Show();
    network->Open();
    network->Impression();
    network->Pay({1500, "EUR"});
    network->Click();
    network->Close();
    EXPECT_TRUE(log.empty());
    // One frame delivers the whole queue of five events, not one event per frame.
    h.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"opened", "impression", "paid 1500 EUR", "clicked",
                                             "closed"}));
}

TEST_F(ScriptedAdsTest, NothingReachesAnAdThatIsGone) {
    struct Case {
        const char* name;
        std::function<void(std::vector<std::string>&)> run;
    };
    // The frame inside is needed: the load callback writes to the local ad by reference, so it
    // must have run before the ad is moved out and the local goes.
    const auto loadInterstitial = [this] {
        std::unique_ptr<ads::InterstitialAd> ad;
        ads::InterstitialAd::Load(sdk, kUnit, {}, [&ad](auto a, auto) { ad = std::move(a); });
        auto network = net.FillFullScreen(AdFormat::Interstitial);
        h.Frames(1);
        return std::pair{std::move(ad), network};
    };
    const Case cases[] = {
        {"a destroyed banner",
         [&](auto& log) {
             ads::BannerView banner(sdk, kUnit, ads::AdSize::AnchoredAdaptiveLandscape(-1),
                                    ads::AdPosition::Top);
             banner.onAdLoaded.AddListener([&log] { log.push_back("loaded"); });
             banner.LoadAd({});
             // The event is sent before Destroy and would arrive in the next frame. The view and
             // its listener still exist then, so it is Destroy that keeps the event away.
             net.banner()->Loaded({"r", "a"});
             banner.Destroy();
             h.Frames(1);
         }},
        {"a banner view that went before its event",
         [&](auto& log) {
             auto banner = std::make_unique<ads::BannerView>(sdk, kUnit, ads::AdSize{320, 50},
                                                             ads::AdPosition::Top);
             banner->onAdLoaded.AddListener([&log] { log.push_back("loaded"); });
             banner->LoadAd({});
             // This handle does not keep the network's banner alive; it turns empty when the view
             // is deleted, so there is nothing left to send an event through.
             auto network = net.banner();
             banner.reset();
             EXPECT_FALSE(network); // the network's banner went with it
             h.Frames(1);
         }},
        {"an interstitial destroyed while its close was on the way",
         [&](auto& log) {
             auto [ad, network] = loadInterstitial();
             Listen(*ad, log);
             ad->Show();
             network->Close();
             // The ad is still held and its listeners are still attached; Destroy alone has to
             // stop the close that is already queued.
             ad->Destroy();
             EXPECT_FALSE(ad->CanShowAd());
             h.Frames(1);
         }},
        {"a rewarded ad dropped before its reward arrived",
         [&](auto& log) {
             std::unique_ptr<ads::RewardedAd> ad;
             ads::RewardedAd::Load(sdk, kUnit, {}, [&ad](auto a, auto) { ad = std::move(a); });
             auto network = net.FillFullScreen(AdFormat::Rewarded);
             h.Frames(1);
             // The reward callback goes in through Show, not through an event on the ad, so it
             // needs its own check that it dies with the ad.
             ad->Show([&log](const ads::Reward&) { log.push_back("paid"); });
             network->Earn({"points", 1});
             ad.reset();
             h.Frames(1);
         }},
        {"a native loader destroyed before its ad came",
         [&](auto& log) {
             auto loader = std::make_unique<ads::NativeAdLoader>(sdk, kUnit);
             loader->onNativeAdLoaded.AddListener([&log](auto) { log.push_back("loaded"); });
             loader->LoadAd({});
             net.FillNative({});
             // The fill has already been sent, so the answer is on its way when the loader goes.
             loader.reset();
             h.Frames(1);
         }},
        {"a native ad destroyed before its impression arrived",
         [&](auto& log) {
             ads::NativeAdLoader loader(sdk, kUnit);
             std::shared_ptr<ads::NativeAd> ad;
             loader.onNativeAdLoaded.AddListener([&ad](auto loaded) { ad = loaded; });
             loader.LoadAd({});
             auto network = net.FillNative({});
             h.Frames(1);
             ASSERT_TRUE(ad);
             ad->onAdImpressionRecorded.AddListener([&log] { log.push_back("impression"); });
             network->Impression();
             // The shared pointer keeps the object and its listener alive past this call, so it is
             // again Destroy, not deletion, that silences the impression.
             ad->Destroy();
             h.Frames(1);
         }},
        {"a consent form destroyed before its dismissal",
         [&](auto& log) {
             std::unique_ptr<ads::ConsentForm> form;
             ads::ConsentForm::Load(sdk, [&form](auto f, auto) { form = std::move(f); });
             auto network = net.FillConsentForm();
             h.Frames(1);
             form->Show([&log](const auto&) { log.push_back("dismissed"); });
             // The dismissal carries two things: the new consent status, which has to be kept, and
             // the callback given to Show, which must not run once the form is gone.
             network->Dismiss({ads::ConsentStatus::Obtained, std::nullopt});
             form.reset();
             EXPECT_FALSE(network);
             h.Frames(1);
             // The player's answer is the service's all the same.
             EXPECT_EQ(sdk.consentInformation().consentStatus(), ads::ConsentStatus::Obtained);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        c.run(log);
        h.Frames(2);
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty log.
        EXPECT_TRUE(log.empty()) << log.front();
    }
}

TEST_F(ScriptedAdsTest, AComponentDestroyedWhileItsLoadWasOnTheWayHearsNothing) {
    engine::SceneObject& object = h.engine.activeScene().CreateObject("Asker");
    // A plain Component is enough, as WhileAlive needs only something whose lifetime it can
    // follow.
    auto& asker = object.AddComponent<engine::Component>();
    int answers = 0;
    ads::InterstitialAd::Load(sdk, kUnit, {},
                              ads::WhileAlive(asker, [&answers](auto, auto) { ++answers; }));
    h.engine.Destroy(object);
    // Lets a frame pass before the network answers, so the component is already gone when the load
    // completes.
    h.Frames(1);
    net.FillFullScreen(AdFormat::Interstitial);
    h.Frames(2);
    EXPECT_EQ(answers, 0);
}

TEST_F(ScriptedAdsTest, AListenerMayReplaceTheAdThatIsTellingIt) {
    // As a controller does: on close, destroy the ad and load the next one.
    std::unique_ptr<ads::InterstitialAd> held;
    // Captures itself by reference so that each loaded ad can start the next load when it closes.
    // Both load and held must therefore outlive every ad made here.
    std::function<void()> load = [&] {
        // When this runs from the close event, it destroys the very ad whose listeners are being
        // called, so the event has to survive the loss of its owner.
        held.reset();
        ads::InterstitialAd::Load(sdk, kUnit, {}, [&](auto ad, auto) {
            held = std::move(ad);
            held->onAdFullScreenContentClosed.AddListener(load);
            // A second listener behind the one that destroys the ad: the event still has an entry
            // to deal with after its owner is gone.
            held->onAdFullScreenContentClosed.AddListener([] {});
        });
    };
    load();
    auto first = net.FillFullScreen(AdFormat::Interstitial);
    h.Frames(1);
    held->Show();
    first->Close();
    h.Frames(1);
    // Empty because the old ad was dropped and the new request has no answer yet. The one pending
    // load is that new request; the first was used up by the fill above.
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(net.pendingLoads(AdFormat::Interstitial), 1);
}

TEST_F(ScriptedAdsTest, ARewardIsPaidOncePerShowing) {
    std::unique_ptr<ads::RewardedAd> ad;
    ads::RewardedAd::Load(sdk, kUnit, {}, [&ad](auto a, auto) { ad = std::move(a); });
    auto network = net.FillFullScreen(AdFormat::Rewarded);
    h.Frames(1);
    std::vector<std::string> paid;
    ad->Show(
        [&paid](const ads::Reward& r) { paid.push_back(r.type + " " + std::to_string(r.amount)); });
    network->Earn({"points", 2});
    // The second reward of the same showing is dropped, even though it is equal to the first and
    // arrives in the same frame.
    network->Earn({"points", 2});
    h.Frames(1);
    // The amount is a floating-point number, so std::to_string writes 2 with six decimals.
    EXPECT_EQ(paid, std::vector<std::string>{"points 2.000000"});
}

TEST_F(ScriptedAdsTest, ALoadMayAnswerWithNeitherAdNorError) {
    bool answered = false;
    // A load callback can't take a missing error to mean that there is an ad; it has to test the
    // pointer before using it.
    ads::InterstitialAd::Load(sdk, kUnit, {}, [&answered](auto ad, auto error) {
        answered = true;
        EXPECT_EQ(ad, nullptr);
        EXPECT_FALSE(error.has_value());
    });
    net.AnswerFullScreenEmpty(AdFormat::Interstitial);
    h.Frames(1);
    EXPECT_TRUE(answered);
}

TEST(MobileAdsTest, AnSdkThatGoesFirstLeavesItsAdsSilentAndSafe) {
    testing_support::HeadlessEngine h;
    ads::ScriptedAdNetwork net;
    // Held by pointer, not by the fixture, so that the test can end the SDK while the engine, the
    // network and the ads live on.
    auto sdk = std::make_unique<ads::MobileAds>(h.engine, net);
    // The SDK enters itself in the engine's services when it is built and takes itself out when it
    // is destroyed, so a lookup afterwards gives null and not a stale pointer.
    EXPECT_EQ(h.engine.services().Find<ads::MobileAds>(), sdk.get());
    std::unique_ptr<ads::InterstitialAd> ad;
    ads::InterstitialAd::Load(*sdk, kUnit, {}, [&ad](auto a, auto) { ad = std::move(a); });
    net.FillFullScreen(AdFormat::Interstitial);
    h.Frames(1);
    ads::BannerView banner(*sdk, kUnit, {320, 50}, ads::AdPosition::Top);
    int answers = 0;
    // Left unanswered on purpose, so that one request is still open when the SDK goes.
    ads::RewardedAd::Load(*sdk, kUnit, {}, [&answers](auto, auto) { ++answers; });

    sdk.reset();
    EXPECT_EQ(h.engine.services().Find<ads::MobileAds>(), nullptr);
    EXPECT_FALSE(net.FillFullScreen(AdFormat::Rewarded)); // the answer finds no SDK
    h.Frames(2);
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(ad->CanShowAd());
    // Calls on the surviving ad and banner do nothing. No network banner exists afterwards, so
    // LoadAd did not get through to the network.
    ad->Show();
    banner.LoadAd({});
    banner.Show();
    EXPECT_EQ(net.banner(), nullptr);
}

} // namespace
