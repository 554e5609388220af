// The native ad of the ad controller: one held at a time, loaded again 3 s of game time after
// a failed load, and drawn by the game's own panels.

#include "ads/google_admob_controller.h"

#include "platform/core/scene_object.h"
#include "platform/log/log.h"

namespace ads = engine::ads;

// The held ad is dropped first, so a call that stops at a missing SDK leaves none held and
// ShowNativeAd takes its no-ad path. Otherwise a new loader replaces the old one and answers
// through NativeLoaded or NativeFailedToLoad.
void GoogleAdmobController::CreateNativeAd() {
    const std::string unitId = settings().NativeID();
    nativeAd.reset();
    ads::MobileAds* mobileAds = sdk();
    if (!_isInitialized || mobileAds == nullptr) {
        return;
    }
    nativeLoader_ = std::make_unique<ads::NativeAdLoader>(*mobileAds, unitId);
    engine::Log::Info("Native ad loader for " + unitId);
    // Both listeners are added before LoadAd, so an answer that comes during that call is not
    // missed.
    nativeLoader_->onNativeAdLoaded.AddListener(
        [this](std::shared_ptr<ads::NativeAd> ad) { NativeLoaded(std::move(ad)); });
    nativeLoader_->onAdFailedToLoad.AddListener(
        [this](const ads::AdError& error) { NativeFailedToLoad(error); });
    const ads::AdRequest request;
    nativeLoader_->LoadAd(request);
    engine::Log::Info("Native  load");
}

void GoogleAdmobController::NativeLoaded(std::shared_ptr<ads::NativeAd> ad) {
    // `ad` is empty after the move, so the log line reads the headline from `nativeAd`.
    nativeAd = std::move(ad);
    engine::Log::Info("Native ad loaded: " + nativeAd->headline());
}

void GoogleAdmobController::NativeFailedToLoad(const ads::AdError& error) {
    nativeAd.reset();
    engine::Log::Error("Native ad failed to load with error : " + error.ToString());
    // Delayed rather than called here, because CreateNativeAd replaces nativeLoader_, whose event
    // is still being handled. Attempts have no limit: a failed retry schedules the next.
    Invoke(&GoogleAdmobController::CreateNativeAd, kNativeRetrySeconds);
}

// Fills the caller's panel from the ad held now; a later load does not update it. A null pointer
// only skips its own part. With an ad held, `Nativebg` is left as the caller has it.
void GoogleAdmobController::ShowNativeAd(engine::RawImage* icon, engine::Text* headlinetext,
                                         engine::Text* bodytext, engine::SceneObject* Nativebg,
                                         engine::SceneObject* adloading) {
    engine::Log::Info("Native ad shown: " + (nativeAd ? nativeAd->headline() : "none"));
    if (!nativeAd) {
        engine::Log::Info("Native not load");
        if (Nativebg != nullptr) {
            Nativebg->SetActive(false);
        }
        if (adloading != nullptr) {
            adloading->SetActive(true);
        }
        return;
    }
    if (icon != nullptr) {
        // The game draws the icon itself, and the registration tells the ad which scene object
        // shows it; headline and body take the same two steps.
        icon->texture = nativeAd->icon();
        nativeAd->RegisterIconView(icon->gameObject());
    }
    if (headlinetext != nullptr) {
        headlinetext->text = nativeAd->headline();
        nativeAd->RegisterHeadlineView(headlinetext->gameObject());
    }
    if (bodytext != nullptr) {
        bodytext->text = nativeAd->body();
        nativeAd->RegisterBodyView(bodytext->gameObject());
    }
    if (adloading != nullptr) {
        adloading->SetActive(false);
    }
}
