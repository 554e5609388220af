/*
 * Waits until the device is online, then asks the ad controller for its first ads and sends a ping
 * whose result is only logged. CallAdsNow starts StartAds as a sequence, which ends after the
 * first check that finds a network and otherwise starts itself over.
 */
#include "ads/ads_initilizer.h"

#include "ads/check_internet_connectivity_qv.h"
#include "ads/google_admob_controller.h"
#include "ads/online.h"
#include "utilities/exception_guard.h"

#include "platform/log/log.h"

#include <string>

void AdsInitilizer::CallAdsNow() {
    engine::Log::Info(kStartLine);
    StartSequence(StartAds());
}

// The policy is accepted by now, so the game may ping; the answer is for the log.
void AdsInitilizer::TestByPing() {
    if (CheckInternetConnectivity_QV* check = CheckInternetConnectivity_QV::_instance.get()) {
        check->CheckInternetConnection([](bool reachable, engine::Ping& ping) {
            engine::Log::Info(
                "Internet reachable by ping: " + std::string(reachable ? "yes" : "no") + " (" +
                ping.ip() + ", " + std::to_string(ping.time()) + " ms)");
        });
    }
}

engine::Sequence AdsInitilizer::StartAds() {
    co_await engine::RealSeconds{kFirstCheckSeconds};
    if (Online()) {
        Guarded("AdsInitilizer.LoadAdsOnStart", [] {
            if (GoogleAdmobController::s_Instance) {
                GoogleAdmobController::s_Instance->LoadAdsOnStart();
            }
        });
        TestByPing();
        co_return;
    }
    co_await engine::RealSeconds{kRecheckSeconds};
    // The new sequence runs from the top, so a retry waits kRecheckSeconds and then
    // kFirstCheckSeconds before it checks again.
    StartSequence(StartAds());
}
