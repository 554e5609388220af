#pragma once

// What interstitial and rewarded ads share: made by a static Load with the loaded ad or an
// error, asked whether they can show now, shown once, destroyed by the game, and their
// full-screen events. A destroyed ad cannot show and hears nothing more.

#include "platform/ads/ad_with_events.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::ads {

class FullScreenAd : public AdWithEvents {
public:
    // Load gives an ad made from what the network loaded.
    FullScreenAd(MobileAds& sdk, std::unique_ptr<NetworkFullScreenAd> network,
                 ResponseInfo responseInfo);

    bool CanShowAd() const;
    const ResponseInfo& responseInfo() const { return responseInfo_; }

    Event<const AdError&> onAdFullScreenContentFailed;

protected:
    template <class Ad>
    using LoadCompletion = std::function<void(std::unique_ptr<Ad>, std::optional<AdError>)>;

    template <class Ad>
    static void LoadAs(AdFormat format, MobileAds& sdk, const std::string& unitId,
                       const AdRequest& request, LoadCompletion<Ad> completion);
    void ShowAd();
    virtual void EarnedReward(const Reward&) {}

private:
    void DispatchOwn(const AdReport& report) override;
    static void StartLoad(AdFormat format, MobileAds& sdk, const std::string& unitId,
                          const AdRequest& request, std::function<void(FullScreenLoad&)> loaded);

    ResponseInfo responseInfo_;
};

template <class Ad>
void FullScreenAd::LoadAs(AdFormat format, MobileAds& sdk, const std::string& unitId,
                          const AdRequest& request, LoadCompletion<Ad> completion) {
    StartLoad(format, sdk, unitId, request,
              [&sdk, completion = std::move(completion)](FullScreenLoad& load) {
                  std::unique_ptr<Ad> ad;
                  if (load.ad) {
                      ad = std::make_unique<Ad>(sdk, std::move(load.ad), load.responseInfo);
                  }
                  if (completion) {
                      completion(std::move(ad), load.error);
                  }
              });
}

} // namespace engine::ads
