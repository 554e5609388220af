#pragma once

// A full-screen ad shown between screens.

#include "platform/ads/full_screen_ad.h"

namespace engine::ads {

class InterstitialAd : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    using Completion = LoadCompletion<InterstitialAd>;

    // `completion` gets the ad, or none and the error.
    static void Load(MobileAds& sdk, const std::string& unitId, const AdRequest& request,
                     Completion completion) {
        LoadAs<InterstitialAd>(AdFormat::Interstitial, sdk, unitId, request, std::move(completion));
    }
    void Show() { ShowAd(); }
};

} // namespace engine::ads
