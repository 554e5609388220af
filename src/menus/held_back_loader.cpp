/*
 * Loads a scene behind a progress bar as one sequence: the markers are written, the load starts
 * with activation held back, the bar fills tick by tick, and after a pause the new scene is let
 * in. The load handle is shared with LoadNextScene, which can therefore also end the wait early.
 */
#include "menus/held_back_loader.h"

#include "ads/ad_requests.h"
#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "state/keys.h"
#include "state/store.h"

#include <algorithm>

namespace {

// A hundred hundredths in float add up to a hair under 1; that much short counts as full.
constexpr float kFullWithin = 1e-4f;

} // namespace

void HeldBackLoader::MarkLoading() {
    if (engine::Settings* store = StoreOf(engine())) {
        store->SetInt(keys::ClickSound, keys::Yes);
        store->SetInt(keys::Music, keys::Yes);
    }
}

float HeldBackLoader::Fill() const {
    // Without a bar the fill reads as full, so the loop in HeldBackLoad ends before its first
    // tick.
    return slider ? slider->fillAmount : 1;
}

void HeldBackLoader::SetFill(float amount) {
    if (slider) {
        slider->fillAmount = amount > 1 - kFullWithin ? 1 : std::clamp(amount, 0.0f, 1.0f);
    }
}

engine::Sequence HeldBackLoader::HeldBackLoad(std::string scene) {
    MarkLoading();
    SetFill(0);
    progress = 0;
    sceneToLoad = engine().scenes().LoadSceneAsync(scene);
    if (sceneToLoad == nullptr) {
        co_return; // the scene manager has said which name it does not know
    }
    sceneToLoad->allowSceneActivation = false;
    while (Fill() < 1) {
        // At 0.9 this gives 0.9 / 90 = 0.01, so an empty bar needs about 100 ticks, at least 2.2
        // s.
        progress = sceneToLoad->progress / kProgressPerFill;
        SetFill(Fill() + progress);
        co_await engine::RealSeconds{kTickSeconds};
    }
    co_await engine::Seconds{kFullPauseSeconds};
    LoadNextScene();
    co_await engine().scenes().ReleaseUnusedAssets();
}

void HeldBackLoader::LoadNextScene() {
    // No load has started yet, or the scene name was unknown.
    if (sceneToLoad == nullptr) {
        return;
    }
    ad_requests::ShowBanner();
    engine().scenes().CollectGarbage();
    sceneToLoad->allowSceneActivation = true;
}
