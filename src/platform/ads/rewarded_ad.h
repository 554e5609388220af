#pragma once

// A full-screen ad that rewards the player for watching it: the reward callback of a showing
// runs at most once, when the network says the reward was earned.

#include "platform/ads/full_screen_ad.h"

namespace engine::ads {

class RewardedAd : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    using Completion = LoadCompletion<RewardedAd>;
    using RewardCallback = std::function<void(const Reward&)>;

    // `completion` gets the ad, or none and the error.
    static void Load(MobileAds& sdk, const std::string& unitId, const AdRequest& request,
                     Completion completion) {
        LoadAs<RewardedAd>(AdFormat::Rewarded, sdk, unitId, request, std::move(completion));
    }
    void Show(RewardCallback onUserEarnedReward);

private:
    void EarnedReward(const Reward& reward) override;

    RewardCallback onReward_;
};

} // namespace engine::ads
