#pragma once

// The win panel's double-coins button: asks the ad access point for a rewarded video, and is
// shown unavailable (greyed, not interactable) while there is no access point to ask.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

#include <cstdint>

class DoubleCoinsButton : public engine::Component {
public:
    static constexpr uint8_t kUnavailableTextAlpha = 100;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> label;

    void Ask();

protected:
    void OnEnable() override;
};
