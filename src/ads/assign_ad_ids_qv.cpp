#include "ads/assign_ad_ids_qv.h"

void AssignAdIds_QV::Awake() {
    instance = this;
}

void AssignAdIds_QV::ShowBanner() {
    bannerShown = true;
}

void AssignAdIds_QV::HideBanner() {
    bannerShown = false;
}

void AssignAdIds_QV::CallInterstitialAd() {
    ++interstitialRequests;
}

void AssignAdIds_QV::CallRewardedVideo() {
    ++rewardedRequests;
}
