#pragma once

// The clock of a house full-screen ad, in real time so that it runs while the game's time
// scale is 0: an interstitial's "Close" button appears only after its wait, counted down where
// it will be; a rewarded ad counts down to its reward, which it reports once, at the end.

#include "platform/ads/house/full_screen_layout.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/vec.h"

#include <functional>

namespace engine::ads {

class FullScreenAdView : public Component {
public:
    // `watchSeconds` 0: no reward to count down to.
    FullScreenAdView(FullScreenParts parts, float closeAfterSeconds, float watchSeconds,
                     std::function<void()> onWatched);

protected:
    void Awake() override;
    void Update() override;

private:
    void CountDownToClose(double elapsed);
    void CountDownToReward(double elapsed);
    void MovePicture(double elapsed);

    Ref<SceneObject> close_;
    Ref<Text> countdown_;
    Ref<Image> progress_;
    Ref<RectTransform> picture_;
    Vec2 pictureHome_;
    float closeAfter_;
    float watchFor_;
    std::function<void()> onWatched_;
    double shownAt_ = 0;
    bool watched_ = false;
};

} // namespace engine::ads
