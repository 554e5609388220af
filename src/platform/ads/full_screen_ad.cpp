#include "platform/ads/full_screen_ad.h"

#include "platform/ads/mobile_ads.h"

namespace engine::ads {

FullScreenAd::FullScreenAd(MobileAds& sdk, std::unique_ptr<NetworkFullScreenAd> network,
                           ResponseInfo responseInfo)
    : AdObject(sdk), network_(std::move(network)), responseInfo_(std::move(responseInfo)) {
    network_->Attach(*this);
}

FullScreenAd::~FullScreenAd() = default;

void FullScreenAd::StartLoad(AdFormat format, MobileAds& sdk, const std::string& unitId,
                             const AdRequest& request,
                             std::function<void(FullScreenLoad&)> loaded) {
    sdk.network().LoadFullScreen(format, unitId, request,
                                 sdk.Reply<FullScreenLoad>(std::move(loaded)));
}

bool FullScreenAd::CanShowAd() const {
    return network_ != nullptr && network_->CanShow();
}

void FullScreenAd::Destroy() {
    network_.reset();
}

void FullScreenAd::ShowAd() {
    if (network_) {
        network_->Show();
    }
}

void FullScreenAd::Report(AdReport report) {
    if (MobileAds* owner = sdk()) {
        owner->Deliver<FullScreenAd>(
            *this, [report = std::move(report)](FullScreenAd& ad) { ad.Dispatch(report); });
    }
}

void FullScreenAd::Dispatch(const AdReport& report) {
    if (network_ == nullptr) {
        return; // destroyed after the event was sent
    }
    switch (report.event) {
    case AdEvent::Paid:
        Fire(onAdPaid, report.value);
        break;
    case AdEvent::ImpressionRecorded:
        Fire(onAdImpressionRecorded);
        break;
    case AdEvent::Clicked:
        Fire(onAdClicked);
        break;
    case AdEvent::FullScreenOpened:
        Fire(onAdFullScreenContentOpened);
        break;
    case AdEvent::FullScreenClosed:
        Fire(onAdFullScreenContentClosed);
        break;
    case AdEvent::FailedToShow:
        Fire(onAdFullScreenContentFailed, report.error);
        break;
    case AdEvent::EarnedReward:
        EarnedReward(report.reward);
        break;
    case AdEvent::Loaded:
    case AdEvent::FailedToLoad:
        break; // a load answers through its completion
    }
}

} // namespace engine::ads
