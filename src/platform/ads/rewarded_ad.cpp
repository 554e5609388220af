#include "platform/ads/rewarded_ad.h"

namespace engine::ads {

void RewardedAd::Show(RewardCallback onUserEarnedReward) {
    onReward_ = std::move(onUserEarnedReward);
    ShowAd();
}

void RewardedAd::EarnedReward(const Reward& reward) {
    // Taken first: paying may destroy this ad.
    const RewardCallback pay = std::exchange(onReward_, nullptr);
    if (pay) {
        pay(reward);
    }
}

} // namespace engine::ads
