/*
 * Forwards the game's ad calls to the static instances of AssignAdIds_QV and AdsInitilizer. A call
 * made while its instance is null is dropped, and the caller is not told.
 */
#include "ads/ad_requests.h"

#include "ads/ads_initilizer.h"
#include "ads/assign_ad_ids_qv.h"

namespace ad_requests {

void ShowBanner() {
    if (AssignAdIds_QV::instance) {
        AssignAdIds_QV::instance->ShowBanner();
    }
}

void HideBanner() {
    if (AssignAdIds_QV::instance) {
        AssignAdIds_QV::instance->HideBanner();
    }
}

void CallInterstitialAd() {
    if (AssignAdIds_QV::instance) {
        AssignAdIds_QV::instance->CallInterstitialAd();
    }
}

// Needs adCaller as well as the instance; with either one missing, nothing happens.
void CallingAdsThroughAssignIds() {
    if (AssignAdIds_QV::instance && AssignAdIds_QV::instance->adCaller) {
        AssignAdIds_QV::instance->adCaller->CallingAdsThroughAssignIds();
    }
}

void CallAdsNow() {
    if (AdsInitilizer::instance) {
        AdsInitilizer::instance->CallAdsNow();
    }
}

} // namespace ad_requests
