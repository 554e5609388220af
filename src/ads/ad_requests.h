#pragma once

// The ad calls of the game flow, each skipped while its access point is absent.

namespace ad_requests {

void ShowBanner();
void HideBanner();
void CallInterstitialAd();
// An interstitial through the access point's caller, shown only when the device is online.
void CallingAdsThroughAssignIds();
void CallAdsNow();

} // namespace ad_requests
