#pragma once

// A lock over an item's button, removed for good once the player has watched a rewarded
// video: its scene object's name is the key that remembers the unlock. Its button opens a
// popup whose watch button asks for the video.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

#include <string>

class DestroyableRewardedAdCaller_QV : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Popup;
    engine::Ref<engine::Button> VideoCall;

    void CallRewardedVideo();
    void OnCheckCallButton();

protected:
    void OnEnable() override;

private:
    void Reward();
    void Unlock();
    engine::Button* ItemButton() const;

    bool listening_ = false;
};
