#pragma once

// A banner view: a strip of ads at an edge of the screen. Made with a unit id, a size and a
// position; it shows nothing until it has loaded an ad and been told to show. Destroying it
// (or the view itself going) takes the strip away and silences its events.

#include "platform/ads/ad_with_events.h"

#include <optional>
#include <string>

namespace engine::ads {

class BannerView : public AdWithEvents {
public:
    BannerView(MobileAds& sdk, std::string unitId, AdSize size, AdPosition position);

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();

    const std::string& unitId() const { return unitId_; }
    AdSize size() const { return size_; }
    // Of the ad loaded last, once its event has reached the game.
    const std::optional<ResponseInfo>& responseInfo() const { return responseInfo_; }

    Event<> onAdLoaded;
    Event<const AdError&> onAdFailedToLoad;

private:
    void DispatchOwn(const AdReport& report) override;

    std::string unitId_;
    AdSize size_;
    std::optional<ResponseInfo> responseInfo_;
};

} // namespace engine::ads
