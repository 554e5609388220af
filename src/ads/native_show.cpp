#include "ads/native_show.h"

#include "ads/google_admob_controller.h"

#include "platform/device/open_link.h"

void Native_Show::Awake() {
    if (GoogleAdmobController::s_Instance) {
        GoogleAdmobController::s_Instance->ShowNativeAd(ICon.get(), Header.get(), Body.get(),
                                                        Native_Ad.get(), adloading.get());
        return;
    }
    // No ads in this run: the placeholder, as while no native ad is held.
    if (Native_Ad) {
        Native_Ad->SetActive(false);
    }
    if (adloading) {
        adloading->SetActive(true);
    }
}

void Native_Show::OncheckLoadGame() {
    engine::OpenLink(storeLink);
}
