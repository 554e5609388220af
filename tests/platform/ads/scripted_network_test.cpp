// The scripted network records what the SDK asked of it, in order, and the consent service
// holds the status the network delivered last.

#include "ads_fixture.h"

namespace {

using namespace ads_testing;
using ads::AdFormat;
using ads::ConsentStatus;

TEST_F(ScriptedAdsTest, RecordsEveryCallInOrder) {
    // Each of these two setters sends the network the full set of options, so there are two
    // Configure entries. The first already reads eventsOnMainThread on, so the second call changes
    // nothing and is recorded all the same.
    sdk.SetIosAppPauseOnBackground(true);
    sdk.RaiseAdEventsOnMainThread(true);
    sdk.Initialize(nullptr);
    {
        // The inner scope is what produces DestroyBanner: the banner's destructor runs at its end,
        // ahead of the interstitial load. The width reaches the network still as -1, while the
        // height has already been worked out as 71.
        ads::BannerView banner(sdk, "banner-unit", ads::AdSize::AnchoredAdaptiveLandscape(-1),
                               ads::AdPosition::Top);
        banner.LoadAd({});
        banner.Show();
        banner.Hide();
    }
    ads::InterstitialAd::Load(sdk, "interstitial-unit", {}, nullptr);
    // The two strings of the request show up at the end of the recorded entry, in the order given
    // here.
    ads::RewardedAd::Load(sdk, "", {{"puzzle", "music"}}, nullptr);
    ads::NativeAdLoader loader(sdk, "native-unit");
    loader.LoadAd({});
    ads::ConsentDebugSettings debug{ads::DebugGeography::Eea, {"device-1"}};
    sdk.consentInformation().Update({false, debug}, nullptr);
    ads::ConsentForm::Load(sdk, nullptr);
    sdk.consentInformation().Reset();

    // The whole list is compared, so an extra, lost or reordered call fails the test. No frame has
    // run and nothing has been answered by now, so calls are recorded as they are made.
    EXPECT_EQ(
        net.calls,
        (std::vector<std::string>{
            "Configure iosAppPauseOnBackground on, eventsOnMainThread on",
            "Configure iosAppPauseOnBackground on, eventsOnMainThread on", "Initialize",
            "CreateBanner banner-unit -1x71 Top", "LoadBanner", "ShowBanner", "HideBanner",
            "DestroyBanner", "LoadInterstitial interstitial-unit", "LoadRewarded  puzzle music",
            "LoadNative native-unit", "UpdateConsent", "LoadConsentForm", "ResetConsent"}));
    // The UpdateConsent entry does not show its parameters, so they are checked through the copy
    // the network keeps.
    ASSERT_TRUE(net.lastConsentParameters.has_value());
    EXPECT_FALSE(net.lastConsentParameters->tagForUnderAgeOfConsent);
    ASSERT_TRUE(net.lastConsentParameters->debugSettings.has_value());
    EXPECT_EQ(net.lastConsentParameters->debugSettings->testDeviceHashedIds,
              std::vector<std::string>{"device-1"});
    EXPECT_TRUE(net.options.iosAppPauseOnBackground);
}

TEST_F(ScriptedAdsTest, TheTestAnswersTheOldestRequestOfEachKind) {
    std::vector<std::string> answers;
    for (const char* unit : {"first", "second"}) {
        // The unit name is captured by value, since the loop variable changes before the answers
        // come; it labels which request each answer belongs to.
        ads::InterstitialAd::Load(sdk, unit, {}, [&answers, unit](auto ad, auto error) {
            answers.push_back(std::string(unit) + (ad ? " ad" : "") +
                              (error ? " error " + error->ToString() : ""));
        });
    }
    ads::RewardedAd::Load(sdk, kUnit, {},
                          [&answers](auto, auto) { answers.push_back("rewarded"); });
    EXPECT_EQ(net.pendingLoads(AdFormat::Interstitial), 2);
    // Requests are answered first in, first out: this failure goes to "first" and the fill after
    // it to "second".
    EXPECT_TRUE(net.FailFullScreen(AdFormat::Interstitial, {ads::error_code::kNoFill, "No fill."}));
    EXPECT_TRUE(net.FillFullScreen(AdFormat::Interstitial));
    // Returns false although a rewarded load is still waiting, because each format has its own
    // queue.
    EXPECT_FALSE(net.FillFullScreen(AdFormat::Interstitial)); // nothing left to answer
    h.Frames(1);
    // The no-fill code prints as 3, so the first entry joins the unit, the word error and "code 3:
    // No fill." The absence of "rewarded" shows that its callback was left alone.
    EXPECT_EQ(answers, (std::vector<std::string>{"first error code 3: No fill.", "second ad"}));
    EXPECT_EQ(net.pendingLoads(AdFormat::Rewarded), 1);
}

TEST_F(ScriptedAdsTest, ConsentStatusIsWhatTheNetworkDeliveredLast) {
    struct Case {
        const char* name;
        // Holds the status, whether a form is available, and an optional error, in that order.
        ads::ConsentUpdate update;
        ConsentStatus status;
        bool formAvailable;
        bool failed;
    };
    // The rows run against one SDK and depend on their order: the last expects the Obtained left
    // by the row before it, not the Required that comes with its own error.
    const Case cases[] = {
        {"required",
         {ConsentStatus::Required, true, std::nullopt},
         ConsentStatus::Required,
         true,
         false},
        {"not required",
         {ConsentStatus::NotRequired, false, std::nullopt},
         ConsentStatus::NotRequired,
         false,
         false},
        {"obtained",
         {ConsentStatus::Obtained, true, std::nullopt},
         ConsentStatus::Obtained,
         true,
         false},
        // A failed update leaves what was known before it.
        {"an error",
         {ConsentStatus::Required, true, ads::FormError{ads::form_error_code::kNetwork, "offline"}},
         ConsentStatus::Obtained,
         true,
         true},
    };
    ads::ConsentInformation& consent = sdk.consentInformation();
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Unknown);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ads::FormError> error;
        consent.Update({}, [&error](const auto& e) { error = e; });
        // The request has to be made first, as this answers the one that is waiting. The callback
        // and the status are then checked after a frame.
        net.AnswerConsentUpdate(c.update);
        h.Frames(1);
        EXPECT_EQ(error.has_value(), c.failed);
        EXPECT_EQ(consent.consentStatus(), c.status);
        EXPECT_EQ(consent.IsConsentFormAvailable(), c.formAvailable);
    }
    // Takes effect at once, with no frame between the call and the checks.
    consent.Reset();
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(consent.IsConsentFormAvailable());
}

TEST_F(ScriptedAdsTest, AFormsDismissalBringsThePlayersAnswer) {
    std::unique_ptr<ads::ConsentForm> form;
    std::optional<ads::FormError> loadError;
    ads::ConsentForm::Load(sdk, [&](auto f, auto e) {
        form = std::move(f);
        loadError = e;
    });
    // Returns the network's side of the form, through which the test plays the player, while the
    // callback receives the side the game holds.
    auto network = net.FillConsentForm();
    h.Frames(1);
    ASSERT_TRUE(form);
    EXPECT_FALSE(loadError);
    int dismissals = 0;
    form->Show([&dismissals](const auto& error) {
        EXPECT_FALSE(error);
        ++dismissals;
    });
    EXPECT_TRUE(network->showing());
    // The dismissal itself carries the new status, so the consent service changes without another
    // update being asked for.
    network->Dismiss({ConsentStatus::Obtained, std::nullopt});
    h.Frames(1);
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(sdk.consentInformation().consentStatus(), ConsentStatus::Obtained);

    // The form from the first load is still held here, so the failed load must deliver a null that
    // replaces it. Both variables are captured by reference and must outlive the frame that brings
    // the answer.
    ads::ConsentForm::Load(sdk, [&](auto f, auto e) {
        form = std::move(f);
        loadError = e;
    });
    net.FailConsentForm({ads::form_error_code::kNetwork, "offline"});
    h.Frames(1);
    EXPECT_EQ(form, nullptr);
    ASSERT_TRUE(loadError);
    EXPECT_EQ(loadError->ToString(), "code 1: offline");
}

} // namespace
