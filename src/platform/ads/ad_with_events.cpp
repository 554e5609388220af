/*
 * Carries a network ad's reports to the game's listeners. Report hands each one to the SDK for
 * delivery, and Dispatch later raises the matching event or passes it to the derived class through
 * DispatchOwn.
 */
#include "platform/ads/ad_with_events.h"

#include "platform/ads/mobile_ads.h"

namespace engine::ads {

AdWithEvents::AdWithEvents(MobileAds& sdk, std::unique_ptr<NetworkAd> network)
    : AdObject(sdk), network_(std::move(network)) {
    // Until this call the network's ad has no sink and drops its reports.
    network_->Attach(*this);
}

AdWithEvents::~AdWithEvents() = default;

void AdWithEvents::Report(AdReport report) {
    if (MobileAds* owner = sdk()) {
        // The report moves into the callback, so its data outlives the network's call.
        owner->Deliver<AdWithEvents>(
            *this, [report = std::move(report)](AdWithEvents& ad) { ad.Dispatch(report); });
    }
}

void AdWithEvents::Dispatch(const AdReport& report) {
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
    default:
        DispatchOwn(report);
    }
}

} // namespace engine::ads
