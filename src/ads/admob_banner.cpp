// The banner of the ad controller: one view at the top of the screen, created on demand.

#include "ads/google_admob_controller.h"

#include "ads/ad_log.h"
#include "ads/banner_size.h"

#include "platform/log/log.h"

#include <string>

namespace ads = engine::ads;

// Replaces whatever view is held with a new, still empty one; LoadAdBannerAd fills it. Without an
// SDK it returns early and leaves `_bannerView` as it was, so callers test the pointer afterwards.
void GoogleAdmobController::CreateBannerView() {
    ads::MobileAds* mobileAds = sdk();
    if (mobileAds == nullptr) {
        return;
    }
    const std::string unitId = settings().BannerID();
    engine::Log::Info("Creating banner view.");
    // The old view is destroyed before its successor is built, so two banners never share the top
    // edge.
    if (_bannerView) {
        DestroyAdBannerAd();
    }
    _bannerView =
        std::make_unique<ads::BannerView>(*mobileAds, unitId, BannerSize(), kBannerPosition);
    // Listening starts before any LoadAd on this view, so the outcome of the first load is logged
    // too.
    ListenToAdEvents();
    engine::Log::Info("Banner view created.");
}

void GoogleAdmobController::LoadAdBannerAd() {
    if (!_bannerView) {
        CreateBannerView();
    }
    // Still null when the SDK was absent: there is nothing to load into.
    if (!_bannerView) {
        return;
    }
    const ads::AdRequest request;
    engine::Log::Info("Loading banner ad.");
    _bannerView->LoadAd(request);
}

// A held view is only shown again, with no new request. The first call goes through
// LoadAdBannerAd, which creates and loads, and then Show; after HideAd, the next call runs Show
// alone.
void GoogleAdmobController::ShowAdBannerAd() {
    if (_bannerView) {
        engine::Log::Info("Showing banner view.");
    } else {
        LoadAdBannerAd();
    }
    if (_bannerView) {
        _bannerView->Show();
    }
}

void GoogleAdmobController::HideAd() {
    if (_bannerView) {
        engine::Log::Info("Hiding banner view.");
        _bannerView->Hide();
    }
}

void GoogleAdmobController::DestroyAdBannerAd() {
    if (_bannerView) {
        engine::Log::Info("Destroying banner view.");
        _bannerView->Destroy();
        _bannerView.reset();
    }
}

void GoogleAdmobController::LogResponseInfoBannerAd() {
    if (_bannerView && _bannerView->responseInfo()) {
        engine::Log::Info(_bannerView->responseInfo()->ToString());
    }
}

void GoogleAdmobController::ListenToAdEvents() {
    ads::BannerView& banner = *_bannerView;
    // The listener belongs to the view's own event, so it captures the view itself and not
    // `_bannerView`, which may hold a different view later.
    banner.onAdLoaded.AddListener([&banner] {
        // Response info can be null, and the line is then logged with an empty response.
        const std::string response =
            banner.responseInfo() ? banner.responseInfo()->ToString() : std::string();
        engine::Log::Info("Banner view loaded an ad with response : " + response);
    });
    banner.onAdFailedToLoad.AddListener([](const ads::AdError& error) {
        engine::Log::Error("Banner view failed to load an ad with error : " + error.ToString());
    });
    banner.onAdPaid.AddListener(
        [](const ads::AdValue& value) { engine::Log::Info(PaidLine("Banner view", value)); });
    banner.onAdImpressionRecorded.AddListener(
        [] { engine::Log::Info("Banner view recorded an impression."); });
    banner.onAdClicked.AddListener([] { engine::Log::Info("Banner view was clicked."); });
    banner.onAdFullScreenContentOpened.AddListener(
        [] { engine::Log::Info("Banner view full screen content opened."); });
    banner.onAdFullScreenContentClosed.AddListener(
        [] { engine::Log::Info("Banner view full screen content closed."); });
}
