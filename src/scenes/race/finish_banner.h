#pragma once

// The moment the race ends: a "Finish!" banner over the HUD and confetti bursting over the
// player's car, gone before the win panel opens.

#include "race/game_manager.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace scenes {

class FinishBanner : public engine::Component {
public:
    static constexpr float kShowSeconds = 2.6f; // the win panel follows 3 s after the end

    engine::Ref<GameManager> manager;
    engine::Ref<engine::SceneObject> banner;

protected:
    void LateUpdate() override;

private:
    void Celebrate();

    bool celebrated_ = false;
    float shown_ = 0;
};

} // namespace scenes
