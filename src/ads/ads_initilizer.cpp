#include "ads/ads_initilizer.h"

#include "ads/google_admob_controller.h"
#include "ads/online.h"
#include "utilities/exception_guard.h"

void AdsInitilizer::CallAdsNow() {
    StartSequence(StartAds());
}

engine::Sequence AdsInitilizer::StartAds() {
    co_await engine::RealSeconds{kFirstCheckSeconds};
    if (Online()) {
        Guarded("AdsInitilizer.LoadAdsOnStart", [] {
            if (GoogleAdmobController::s_Instance) {
                GoogleAdmobController::s_Instance->LoadAdsOnStart();
            }
        });
        co_return;
    }
    co_await engine::RealSeconds{kRecheckSeconds};
    CallAdsNow();
}
