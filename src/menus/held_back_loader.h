#pragma once

// What both loading screens share: a scene loaded in the background with its activation held
// back while a bar fills in real time (so it fills while the game is paused), at least a
// hundredth per tick of at least 0.022 s; then a second's pause, the banner, and the new scene.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_manager.h"
#include "platform/sequence/sequence.h"
#include "platform/ui/image.h"

#include <memory>
#include <string>

class HeldBackLoader : public engine::Component {
public:
    static constexpr float kTickSeconds = 0.022f;
    // A prepared load reads 0.9: the bar then grows by a hundredth per tick.
    static constexpr float kProgressPerFill = 90;
    static constexpr float kFullPauseSeconds = 1;

    engine::Ref<engine::Image> slider;
    std::shared_ptr<engine::SceneLoad> sceneToLoad;
    float progress = 0;

    // Lets the held-back scene replace this one now.
    void LoadNextScene();

protected:
    // Writes the loading markers ("ClickSound", "Music").
    void MarkLoading();
    engine::Sequence HeldBackLoad(std::string scene);

private:
    float Fill() const;
    void SetFill(float amount);
};
