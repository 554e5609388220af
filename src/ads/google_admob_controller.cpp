/*
 * Sets up the one ad controller and starts the ads SDK. Awake keeps the first controller, loads
 * the settings and calls StartUp, which runs the consent step and then begins initialization. The
 * result arrives in a callback that sets `_isInitialized`; until then LoadAdsOnStart returns
 * without loading anything.
 */
#include "ads/google_admob_controller.h"

#include "platform/core/engine.h"
#include "platform/core/resources.h"
#include "platform/log/log.h"

#include <exception>

namespace ads = engine::ads;

namespace {

// Static, so the reference that settings() hands out stays valid. A default-constructed object has
// m_IsTestAds true and therefore yields the test ids.
const GoogleAdsSettings& FallbackSettings() {
    static const GoogleAdsSettings settings;
    return settings;
}

} // namespace

void GoogleAdmobController::Awake() {
    // A duplicate leaves here, before it can replace s_Instance or start the SDK a second time.
    if (s_Instance && s_Instance.get() != this) {
        engine().Destroy(gameObject());
        return;
    }
    engine().DontDestroyOnLoad(gameObject());
    s_Instance = this;
    m_AdsSettings =
        engine().resources().LoadShared<GoogleAdsSettings>(GoogleAdsSettings::kResourceName);
    if (!m_AdsSettings) {
        engine::Log::Error("No ad settings asset: the test ad units serve.");
    }
    if (sdk() == nullptr) {
        engine::Log::Error("No ads SDK: no ad is shown in this run.");
    }
    StartUp();
}

// At creation, before the first frame, so that the SDK is under way before the first scene
// asks for its banner.
void GoogleAdmobController::StartUp() {
    try {
        StartConsentInfo();
    } catch (const std::exception& e) {
        // A consent step that throws is only logged, and the SDK is still initialized below.
        engine::Log::Info(std::string("consent exception=> ") + e.what());
    }
    ads::MobileAds* mobileAds = sdk();
    if (_isInitialized || mobileAds == nullptr) {
        return;
    }
    mobileAds->SetIosAppPauseOnBackground(true);
    mobileAds->RaiseAdEventsOnMainThread(true);
    engine::Log::Info("Google Mobile Ads Initializing.");
    // The callback may run after this controller is gone, so it captures no `this` and writes only
    // a static field. If the SDK itself has gone by then, `started` is none and `_isInitialized`
    // stays unset.
    mobileAds->Initialize([started = engine::Ref<ads::MobileAds>(mobileAds)](
                              const std::optional<ads::InitializationStatus>& status) {
        if (!status) {
            engine::Log::Error("Google Mobile Ads initialization failed.");
            return;
        }
        engine::Log::Info("Google Mobile Ads initialization complete.");
        _isInitialized = started;
    });
}

ads::MobileAds* GoogleAdmobController::sdk() const {
    return engine().services().Find<ads::MobileAds>();
}

const GoogleAdsSettings& GoogleAdmobController::settings() const {
    return m_AdsSettings ? *m_AdsSettings : FallbackSettings();
}

void GoogleAdmobController::LoadAdsOnStart() {
    if (!_isInitialized) {
        return;
    }
    LoadAdInterstitial();
    LoadAdBannerAd();
    LoadAdRewardedAd();
    CreateNativeAd();
}
