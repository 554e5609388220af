#include "platform/ads/banner_view.h"

#include "platform/ads/mobile_ads.h"

namespace engine::ads {

BannerView::BannerView(MobileAds& sdk, std::string unitId, AdSize size, AdPosition position)
    : AdObject(sdk), unitId_(std::move(unitId)), size_(size),
      network_(sdk.network().CreateBanner({unitId_, size, position})) {
    network_->Attach(*this);
}

BannerView::~BannerView() = default;

void BannerView::LoadAd(const AdRequest& request) {
    if (network_) {
        network_->Load(request);
    }
}

void BannerView::Show() {
    if (network_) {
        network_->Show();
    }
}

void BannerView::Hide() {
    if (network_) {
        network_->Hide();
    }
}

void BannerView::Destroy() {
    network_.reset();
}

void BannerView::Report(AdReport report) {
    if (MobileAds* owner = sdk()) {
        owner->Deliver<BannerView>(
            *this, [report = std::move(report)](BannerView& view) { view.Dispatch(report); });
    }
}

void BannerView::Dispatch(const AdReport& report) {
    if (network_ == nullptr) {
        return; // destroyed after the event was sent
    }
    switch (report.event) {
    case AdEvent::Loaded:
        responseInfo_ = report.responseInfo;
        Fire(onAdLoaded);
        break;
    case AdEvent::FailedToLoad:
        Fire(onAdFailedToLoad, report.error);
        break;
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
    case AdEvent::EarnedReward:
        break; // not a banner's
    }
}

} // namespace engine::ads
