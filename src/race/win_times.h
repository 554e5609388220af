#pragma once

// On the win panel: this race's time, the best time, and "New best" when this race beat it,
// filled in as the panel opens.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

class WinTimes : public engine::Component {
public:
    engine::Ref<engine::Text> raceTime;
    engine::Ref<engine::Text> bestTime;
    engine::Ref<engine::SceneObject> newBest;

protected:
    void OnEnable() override;
};
