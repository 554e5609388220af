/*
 * Forwards banner and interstitial requests to the ad controller, looked up afresh on every call,
 * so a request made while there is none is dropped and not queued. Callers reach this object
 * through `instance`, which is set in Awake.
 */
#include "ads/assign_ad_ids_qv.h"

#include "ads/google_admob_controller.h"
#include "utilities/exception_guard.h"

#include "platform/core/engine.h"
#include "platform/device/screen_sleep.h"

namespace {

GoogleAdmobController* Controller() {
    return GoogleAdmobController::s_Instance.get();
}

} // namespace

void AssignAdIds_QV::Awake() {
    Guarded("AssignAdIds_QV.Awake", [this] {
        instance = this;
        engine::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
        // Kept across scene loads, so `instance` still points at a live object in the next scene.
        engine().DontDestroyOnLoad(gameObject());
    });
}

void AssignAdIds_QV::ShowBanner() {
    if (GoogleAdmobController* controller = Controller()) {
        controller->ShowAdBannerAd();
    }
}

void AssignAdIds_QV::HideBanner() {
    if (GoogleAdmobController* controller = Controller()) {
        controller->HideAd();
    }
}

void AssignAdIds_QV::CallInterstitialAd() {
    if (GoogleAdmobController* controller = Controller()) {
        controller->ShowAdInterstitial();
    }
}
