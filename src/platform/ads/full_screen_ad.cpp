/*
 * Starts loads of full-screen ads, shows them through the network's ad and handles the reports
 * that only they have. The typed LoadAs wraps StartLoad and builds the ad object from the reply.
 */
#include "platform/ads/full_screen_ad.h"

#include "platform/ads/mobile_ads.h"

namespace engine::ads {

FullScreenAd::FullScreenAd(MobileAds& sdk, std::unique_ptr<NetworkFullScreenAd> network,
                           ResponseInfo responseInfo)
    : AdWithEvents(sdk, std::move(network)), responseInfo_(std::move(responseInfo)) {}

void FullScreenAd::StartLoad(AdFormat format, MobileAds& sdk, const std::string& unitId,
                             const AdRequest& request,
                             std::function<void(FullScreenLoad&)> loaded) {
    sdk.network().LoadFullScreen(format, unitId, request,
                                 sdk.Reply<FullScreenLoad>(std::move(loaded)));
}

bool FullScreenAd::CanShowAd() const {
    const auto* ad = network<NetworkFullScreenAd>();
    // A destroyed ad answers false, without asking the network.
    return ad != nullptr && ad->CanShow();
}

// On a destroyed ad this does nothing and raises no failure event.
void FullScreenAd::ShowAd() {
    if (auto* ad = network<NetworkFullScreenAd>()) {
        ad->Show();
    }
}

void FullScreenAd::DispatchOwn(const AdReport& report) {
    if (report.event == AdEvent::FailedToShow) {
        Fire(onAdFullScreenContentFailed, report.error);
    } else if (report.event == AdEvent::EarnedReward) {
        // Rewards go to a virtual method that is empty here, so a kind of ad without rewards
        // ignores them.
        EarnedReward(report.reward);
    }
}

} // namespace engine::ads
