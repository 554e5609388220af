/*
 * Keeps the button of its parent object disabled until the unlock is earned, then enables it and
 * destroys its own scene object. OnEnable reads the stored flag and either unlocks or disables the
 * button. CallRewardedVideo opens the popup and connects its watch button to OnCheckCallButton,
 * which requests the video; Reward then stores the flag and unlocks. The flag's key comes from the
 * scene object's name, so renaming the object loses sight of an earlier unlock.
 */
#include "ads/destroyable_rewarded_ad_caller_qv.h"

#include "ads/rewarded_video.h"
#include "state/keys.h"
#include "utilities/exception_guard.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"

namespace {

engine::Settings* StoreOf(engine::Engine& engine) {
    return engine.services().Find<engine::Settings>();
}

} // namespace

engine::Button* DestroyableRewardedAdCaller_QV::ItemButton() const {
    engine::SceneObject* item = gameObject().parent();
    return item != nullptr ? item->GetComponent<engine::Button>() : nullptr;
}

void DestroyableRewardedAdCaller_QV::OnEnable() {
    Guarded("DestroyableRewardedAdCaller_QV.OnEnable", [this] {
        const engine::Settings* store = StoreOf(engine());
        // Without a settings store the item counts as locked; with one, a value other than 0
        // unlocks it.
        const bool unlocked =
            store != nullptr && store->GetInt(keys::RewardedUnlock(gameObject().name), 0) != 0;
        if (unlocked) {
            Unlock();
        } else if (engine::Button* button = ItemButton()) {
            button->SetEnabled(false);
        }
    });
}

void DestroyableRewardedAdCaller_QV::Unlock() {
    if (engine::Button* button = ItemButton()) {
        button->SetEnabled(true);
    }
    engine().Destroy(gameObject());
}

// One registration however often the popup opens: a second one would ask for a second video
// while the first plays, and the request for it would end the one playing.
void DestroyableRewardedAdCaller_QV::CallRewardedVideo() {
    Guarded("DestroyableRewardedAdCaller_QV.CallRewardedVideo", [this] {
        if (Popup) {
            Popup->SetActive(true);
        }
        if (VideoCall && !listening_) {
            listening_ = true;
            // The listener is not removed when Unlock destroys this object, so it holds a Ref and
            // checks it instead of capturing `this`.
            VideoCall->onClick.AddListener(
                [self = engine::Ref<DestroyableRewardedAdCaller_QV>(this)] {
                    if (self) {
                        self->OnCheckCallButton();
                    }
                });
        }
    });
}

void DestroyableRewardedAdCaller_QV::OnCheckCallButton() {
    Guarded("DestroyableRewardedAdCaller_QV.OnCheckCallButton",
            [this] { rewarded_video::Show(*this, [this] { Reward(); }); });
}

void DestroyableRewardedAdCaller_QV::Reward() {
    Guarded("DestroyableRewardedAdCaller_QV.Reward", [this] {
        if (Popup) {
            Popup->SetActive(false);
        }
        // Saved before Unlock, which destroys the object whose name forms the key. Without a store
        // the button is still enabled, but the unlock is not remembered.
        if (engine::Settings* store = StoreOf(engine())) {
            store->SetInt(keys::RewardedUnlock(gameObject().name), keys::Yes);
        }
        Unlock();
    });
}
