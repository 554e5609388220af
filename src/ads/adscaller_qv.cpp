/*
 * Asks the ad controller for an interstitial from two entry points that share
 * InterstitialIfOnline, which quietly does nothing when the device is offline or no controller
 * exists.
 */
#include "ads/adscaller_qv.h"

#include "ads/google_admob_controller.h"
#include "ads/online.h"
#include "utilities/exception_guard.h"

namespace {

void InterstitialIfOnline() {
    if (Online() && GoogleAdmobController::s_Instance) {
        GoogleAdmobController::s_Instance->ShowAdInterstitial();
    }
}

} // namespace

void AdsCaller_QV::OnEnable() {
    Guarded("AdsCaller_QV.OnEnable", [this] {
        if (!Ad_call) {
            InterstitialIfOnline();
        }
    });
}

void AdsCaller_QV::CallingAdsThroughAssignIds() {
    Guarded("AdsCaller_QV.CallingAdsThroughAssignIds", InterstitialIfOnline);
}
