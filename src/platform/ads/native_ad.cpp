#include "platform/ads/native_ad.h"

#include "platform/ads/mobile_ads.h"

namespace engine::ads {

NativeAd::NativeAd(MobileAds& sdk, std::unique_ptr<NetworkNativeAd> network, NativeAssets assets,
                   ResponseInfo responseInfo)
    : AdObject(sdk), network_(std::move(network)), assets_(std::move(assets)),
      responseInfo_(std::move(responseInfo)) {
    network_->Attach(*this);
}

NativeAd::~NativeAd() = default;

void NativeAd::Register(NativeView role, SceneObject& view) {
    if (network_) {
        network_->RegisterView(role, view);
    }
}

void NativeAd::Destroy() {
    network_.reset();
}

void NativeAd::Report(AdReport report) {
    if (MobileAds* owner = sdk()) {
        owner->Deliver<NativeAd>(
            *this, [report = std::move(report)](NativeAd& ad) { ad.Dispatch(report); });
    }
}

void NativeAd::Dispatch(const AdReport& report) {
    if (network_ == nullptr) {
        return; // destroyed after the event was sent
    }
    switch (report.event) {
    case AdEvent::ImpressionRecorded:
        Fire(onAdImpressionRecorded);
        break;
    case AdEvent::Clicked:
        Fire(onAdClicked);
        break;
    case AdEvent::Paid:
        Fire(onAdPaid, report.value);
        break;
    default:
        break; // not a native ad's
    }
}

} // namespace engine::ads
