/*
 * Takes one full-screen ad from its claim on the network's screen to the release. Show turns away
 * a used ad or a taken screen, and Open builds the view and reports it opened and seen. The view
 * then calls back into Closed, Clicked and Watched, which pass on what happened as events.
 */
#include "platform/ads/house/house_full_screen_ad.h"

#include "platform/ads/house/full_screen_ad_view.h"
#include "platform/ads/house/full_screen_layout.h"
#include "platform/ads/house/house_ad_network.h"
#include "platform/ads/house/house_ui.h"
#include "platform/core/scene_object.h"

namespace engine::ads {

HouseFullScreenAd::HouseFullScreenAd(HouseAdNetwork& network, AdFormat format,
                                     const HouseCreative& creative)
    : network_(network), format_(format), creative_(creative) {}

HouseFullScreenAd::~HouseFullScreenAd() {
    house_ui::Remove(view_);
}

void HouseFullScreenAd::Show() {
    if (used_) {
        Fail(error_code::kAlreadyShown, "The ad has already been shown.");
        return;
    }
    if (!network_.ClaimScreen(*this)) {
        Fail(error_code::kAnotherAdShowing, "Another full-screen ad is showing.");
        return;
    }
    // Set only once the claim succeeds: an ad refused because the screen is taken can be tried
    // again later, while one that fails after the claim is spent.
    used_ = true;
    if (network_.ShowFails()) {
        network_.FreeScreen(*this);
        Fail(error_code::kShowFailed, "The ad could not be shown.");
        return;
    }
    Open();
}

void HouseFullScreenAd::Fail(int code, std::string message) {
    Report({AdEvent::FailedToShow, {}, {code, std::move(message)}, {}, {}});
}

void HouseFullScreenAd::Open() {
    const HouseAdSettings& settings = network_.settings();
    const Ref<HouseFullScreenAd> self(this);
    // Each callback tests its Ref when it runs, so one still held by the view after the ad is gone
    // does nothing.
    const auto call = [self](void (HouseFullScreenAd::*op)()) {
        return [self, op] {
            if (self) {
                (self.get()->*op)();
            }
        };
    };
    const FullScreenParts parts =
        BuildFullScreenAd(network_.engine(), format_, creative_, settings.style,
                          call(&HouseFullScreenAd::Closed), call(&HouseFullScreenAd::Clicked));
    const bool rewarded = format_ == AdFormat::Rewarded;
    // With 5 close seconds and 10 rewarded seconds in the settings, an interstitial passes 5 and
    // 0, a rewarded ad 0 and 10.
    parts.root->AddComponent<FullScreenAdView>(
        parts, rewarded ? 0.0f : settings.interstitialCloseSeconds,
        rewarded ? settings.rewardedSeconds : 0.0f, call(&HouseFullScreenAd::Watched));
    view_ = parts.root;
    Report(AdEvent::FullScreenOpened);
    Report(AdEvent::ImpressionRecorded);
}

void HouseFullScreenAd::Closed() {
    house_ui::Remove(view_);
    // Freed before the event goes out, so whoever hears of the closing can show another ad.
    network_.FreeScreen(*this);
    Report(AdEvent::FullScreenClosed);
}

void HouseFullScreenAd::Clicked() {
    Report(AdEvent::Clicked);
    network_.OpenLink(creative_.link);
}

void HouseFullScreenAd::Watched() {
    Report({AdEvent::EarnedReward, {}, {}, {}, network_.settings().reward});
}

} // namespace engine::ads
