#pragma once

// The one door to the ads SDK: it starts the SDK and the consent step, and loads, holds and
// shows at most one banner, interstitial, rewarded and native ad, with a log line for every
// step and every event. It survives scene loads; a second one destroys itself at creation.
// It decides nothing about when ads show: the placement components ask it through s_Instance.

#include "ads/google_ads_settings.h"

#include "platform/ads/banner_view.h"
#include "platform/ads/consent_form.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/ads/mobile_ads.h"
#include "platform/ads/native_ad.h"
#include "platform/ads/native_ad_loader.h"
#include "platform/ads/rewarded_ad.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/sequence/sequence.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class GoogleAdmobController : public engine::Component {
public:
    // Why a rewarded video asked for paid nothing.
    enum class NoReward { NotReady, FailedToShow, ClosedEarly, TimedOut };
    using RewardCallback = std::function<void()>;
    using NoRewardCallback = std::function<void(NoReward)>;

    // Real seconds a shown rewarded video has to open before it counts as timed out.
    static constexpr float kRewardedOpenSeconds = 10;
    static constexpr float kNativeRetrySeconds = 3;

    // The SDK that reported a successful start: set for as long as it lives, never cleared.
    static inline engine::Ref<engine::ads::MobileAds> _isInitialized;
    std::shared_ptr<const GoogleAdsSettings> m_AdsSettings;
    static inline engine::Ref<GoogleAdmobController> s_Instance;
    bool testConsent = false;
    std::string testDeviceId;
    std::unique_ptr<engine::ads::ConsentForm> _consentForm;
    std::unique_ptr<engine::ads::BannerView> _bannerView;
    std::unique_ptr<engine::ads::InterstitialAd> _interstitialAd;
    std::unique_ptr<engine::ads::RewardedAd> _rewardedAd;
    std::shared_ptr<engine::ads::NativeAd> nativeAd;

    void LoadAdsOnStart();

    void CreateBannerView();
    void LoadAdBannerAd();
    void ShowAdBannerAd();
    void HideAd();
    void DestroyAdBannerAd();
    void LogResponseInfoBannerAd();

    void LoadAdInterstitial();
    void ShowAdInterstitial();
    void DestroyAdInterstitial();
    void LogResponseInfoInterstitial();

    void LoadAdRewardedAd();
    // `_Reward` runs once the player has watched the video to its end; `noReward` runs
    // instead when nothing is paid: no video ready, a video that fails to open or to open in
    // time, or one closed before its end.
    void ShowAdRewardedAd(RewardCallback _Reward, NoRewardCallback noReward = {});
    void DestroyAdRewardedAd();
    void LogResponseInfoRewardedAd();

    void ShowNativeAd(engine::RawImage* icon, engine::Text* headlinetext, engine::Text* bodytext,
                      engine::SceneObject* Nativebg, engine::SceneObject* adloading);

protected:
    void Awake() override;

private:
    struct RewardShowing {
        int number = 0;
        bool opened = false;
        bool earned = false;
        NoRewardCallback noReward;
    };

    void StartUp();
    engine::ads::MobileAds* sdk() const;
    const GoogleAdsSettings& settings() const;

    void ListenToAdEvents();
    void RegisterEventHandlersInterstitial(engine::ads::InterstitialAd& ad);
    void RegisterEventHandlersRewardedAd(engine::ads::RewardedAd& ad);
    void EndRewardShowing(std::optional<NoReward> why);
    engine::Sequence RewardedOpenDeadline(int showing);

    void StartConsentInfo();
    void OnConsentInfoUpdated(const std::optional<engine::ads::FormError>& error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::unique_ptr<engine::ads::ConsentForm> consentForm,
                           const std::optional<engine::ads::FormError>& error);
    void OnShowForm(const std::optional<engine::ads::FormError>& error);
    engine::Sequence ShowConsentFormWhenFree();

    void CreateNativeAd();
    void NativeLoaded(std::shared_ptr<engine::ads::NativeAd> ad);
    void NativeFailedToLoad(const engine::ads::AdError& error);

    // The ads on the screen, apart from the held ones: a load that arrives while one shows
    // replaces only the held one.
    std::unique_ptr<engine::ads::InterstitialAd> shownInterstitial_;
    std::unique_ptr<engine::ads::RewardedAd> shownRewarded_;
    std::optional<RewardShowing> rewardShowing_;
    int rewardShowings_ = 0;
    std::unique_ptr<engine::ads::NativeAdLoader> nativeLoader_;
};
