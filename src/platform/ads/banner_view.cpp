/*
 * Passes load, show and hide on to the network's banner, and does nothing once that is destroyed.
 * Load results come back through DispatchOwn.
 */
#include "platform/ads/banner_view.h"

#include "platform/ads/mobile_ads.h"

namespace engine::ads {

// The base is built before the members, so the placement copies unitId before it is moved into
// unitId_.
BannerView::BannerView(MobileAds& sdk, std::string unitId, AdSize size, AdPosition position)
    : AdWithEvents(sdk, sdk.network().CreateBanner({unitId, size, position})),
      unitId_(std::move(unitId)), size_(size) {}

void BannerView::LoadAd(const AdRequest& request) {
    if (auto* banner = network<NetworkBanner>()) {
        banner->Load(request);
    }
}

void BannerView::Show() {
    if (auto* banner = network<NetworkBanner>()) {
        banner->Show();
    }
}

void BannerView::Hide() {
    if (auto* banner = network<NetworkBanner>()) {
        banner->Hide();
    }
}

void BannerView::DispatchOwn(const AdReport& report) {
    if (report.event == AdEvent::Loaded) {
        // Stored before the event fires, so a listener already reads the new ad's response.
        responseInfo_ = report.responseInfo;
        Fire(onAdLoaded);
    } else if (report.event == AdEvent::FailedToLoad) {
        Fire(onAdFailedToLoad, report.error);
    }
}

} // namespace engine::ads
