#pragma once

// Loads native ads for one unit id; each load ends in one of its two events. A loader that is
// destroyed hears nothing of the loads it started.

#include "platform/ads/ad_object.h"
#include "platform/ads/ad_types.h"
#include "platform/ads/native_ad.h"
#include "platform/core/event.h"

#include <memory>
#include <string>

namespace engine::ads {

class NativeAdLoader : public AdObject {
public:
    NativeAdLoader(MobileAds& sdk, std::string unitId);

    void LoadAd(const AdRequest& request);
    const std::string& unitId() const { return unitId_; }

    Event<std::shared_ptr<NativeAd>> onNativeAdLoaded;
    Event<const AdError&> onAdFailedToLoad;

private:
    void Detach() override {}

    std::string unitId_;
};

} // namespace engine::ads
