#pragma once

// What an ad network backend implements: the house network the desktop and browser builds
// ship, the scripted double of the tests, or an adapter over a phone's vendor SDK. A backend
// answers and reports whenever it likes, even inside the call that asked; the SDK's ad
// objects pass everything on to the main thread in a later frame.

#include "platform/ads/ad_types.h"
#include "platform/ads/consent_types.h"
#include "platform/core/ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class SceneObject;
struct Texture;

namespace ads {

enum class AdFormat { Banner, Interstitial, Rewarded, Native };

enum class AdEvent {
    Loaded,
    FailedToLoad,
    Paid,
    ImpressionRecorded,
    Clicked,
    FullScreenOpened,
    FullScreenClosed,
    FailedToShow,
    EarnedReward,
};

// One event of one ad, with what that event carries.
struct AdReport {
    AdEvent event;
    ResponseInfo responseInfo; // Loaded
    AdError error;             // FailedToLoad, FailedToShow
    AdValue value;             // Paid
    Reward reward;             // EarnedReward
};

class AdSink {
public:
    virtual void Report(AdReport report) = 0;

protected:
    ~AdSink() = default;
};

// One ad inside a network. Its SDK object attaches itself as the sink of its reports.
class NetworkAd : public Object {
public:
    void Attach(AdSink& sink) { sink_ = &sink; }

protected:
    void Report(AdReport report) {
        if (sink_ != nullptr) {
            sink_->Report(std::move(report));
        }
    }
    void Report(AdEvent event) { Report(AdReport{event, {}, {}, {}, {}}); }

private:
    AdSink* sink_ = nullptr;
};

class NetworkBanner : public NetworkAd {
public:
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class NetworkFullScreenAd : public NetworkAd {
public:
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
};

enum class NativeView { Icon, Headline, Body, CallToAction };

class NetworkNativeAd : public NetworkAd {
public:
    virtual void RegisterView(NativeView role, SceneObject& view) = 0;
};

struct ConsentDismissal {
    ConsentStatus status = ConsentStatus::Unknown;
    std::optional<FormError> error;
};

class NetworkConsentForm : public Object {
public:
    virtual void Show(std::function<void(ConsentDismissal)> dismissed) = 0;
};

struct BannerPlacement {
    std::string unitId;
    AdSize size;
    AdPosition position = AdPosition::Top;
};

struct FullScreenLoad {
    std::unique_ptr<NetworkFullScreenAd> ad;
    ResponseInfo responseInfo;
    std::optional<AdError> error;
};

// What a native ad shows; the game draws it.
struct NativeAssets {
    std::string headline;
    std::string body;
    std::string callToAction;
    std::string storeLink;
    std::shared_ptr<const Texture> icon;
};

struct NativeLoad {
    std::unique_ptr<NetworkNativeAd> ad;
    NativeAssets assets;
    ResponseInfo responseInfo;
    std::optional<AdError> error;
};

struct ConsentUpdate {
    ConsentStatus status = ConsentStatus::Unknown;
    bool formAvailable = false;
    std::optional<FormError> error;
};

struct ConsentFormLoad {
    std::unique_ptr<NetworkConsentForm> form;
    std::optional<FormError> error;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Configure(const SdkOptions& options) = 0;
    // No status on failure.
    virtual void Initialize(std::function<void(std::optional<InitializationStatus>)> reply) = 0;
    virtual std::unique_ptr<NetworkBanner> CreateBanner(const BannerPlacement& placement) = 0;
    // `format` is Interstitial or Rewarded.
    virtual void LoadFullScreen(AdFormat format, const std::string& unitId,
                                const AdRequest& request,
                                std::function<void(FullScreenLoad)> reply) = 0;
    virtual void LoadNative(const std::string& unitId, const AdRequest& request,
                            std::function<void(NativeLoad)> reply) = 0;

    virtual void UpdateConsent(const ConsentRequestParameters& parameters,
                               std::function<void(ConsentUpdate)> reply) = 0;
    virtual void LoadConsentForm(std::function<void(ConsentFormLoad)> reply) = 0;
    virtual void ResetConsent() = 0;
};

} // namespace ads
} // namespace engine
