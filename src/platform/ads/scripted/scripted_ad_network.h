#pragma once

// The ad network of the tests, driven step by step: it records every call the SDK makes
// ("LoadInterstitial unit-1") and answers nothing by itself. The test says which request is
// answered and how, and what the player does with a shown ad; the SDK delivers each answer in
// the frame after.
//
//     net.FinishInitialize(true);
//     auto ad = net.FillFullScreen(AdFormat::Interstitial);   // the oldest interstitial load
//     h.Frames(1);                                            // the completion arrives
//     ad->Open(); ad->Close();

#include "platform/ads/ad_network.h"
#include "platform/ads/scripted/scripted_ads.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::ads {

class ScriptedAdNetwork : public AdNetwork {
public:
    std::vector<std::string> calls;
    SdkOptions options;
    std::optional<ConsentRequestParameters> lastConsentParameters;

    int pendingInitializations() const { return static_cast<int>(initializations_.size()); }
    int pendingLoads(AdFormat format) const;
    int pendingConsentUpdates() const { return static_cast<int>(consentUpdates_.size()); }
    int pendingFormLoads() const { return static_cast<int>(formLoads_.size()); }

    // Each answers the oldest request of its kind; false (or none) when there is none.
    bool FinishInitialize(bool success);
    Ref<ScriptedFullScreenAd> FillFullScreen(AdFormat format, ResponseInfo info = {});
    bool FailFullScreen(AdFormat format, AdError error);
    // Neither an ad nor an error, as a faulty network might answer.
    bool AnswerFullScreenEmpty(AdFormat format);
    Ref<ScriptedNativeAd> FillNative(NativeAssets assets, ResponseInfo info = {});
    bool FailNative(AdError error);
    bool AnswerConsentUpdate(ConsentUpdate update);
    Ref<ScriptedConsentForm> FillConsentForm();
    bool FailConsentForm(FormError error);

    // The banner made last, while it exists.
    Ref<ScriptedBanner> banner() const { return banner_; }

    void Configure(const SdkOptions& sdkOptions) override;
    void Initialize(std::function<void(std::optional<InitializationStatus>)> reply) override;
    std::unique_ptr<NetworkBanner> CreateBanner(const BannerPlacement& placement) override;
    void LoadFullScreen(AdFormat format, const std::string& unitId, const AdRequest& request,
                        std::function<void(FullScreenLoad)> reply) override;
    void LoadNative(const std::string& unitId, const AdRequest& request,
                    std::function<void(NativeLoad)> reply) override;
    void UpdateConsent(const ConsentRequestParameters& parameters,
                       std::function<void(ConsentUpdate)> reply) override;
    void LoadConsentForm(std::function<void(ConsentFormLoad)> reply) override;
    void ResetConsent() override;

private:
    struct FullScreenRequest {
        AdFormat format;
        std::function<void(FullScreenLoad)> reply;
    };
    std::function<void(FullScreenLoad)> TakeFullScreen(AdFormat format);
    void Record(std::string call, const AdRequest& request);

    std::deque<std::function<void(std::optional<InitializationStatus>)>> initializations_;
    std::deque<FullScreenRequest> fullScreenLoads_;
    std::deque<std::function<void(NativeLoad)>> nativeLoads_;
    std::deque<std::function<void(ConsentUpdate)>> consentUpdates_;
    std::deque<std::function<void(ConsentFormLoad)>> formLoads_;
    Ref<ScriptedBanner> banner_;
    int answered_ = 0; // numbers the response ids
};

} // namespace engine::ads
