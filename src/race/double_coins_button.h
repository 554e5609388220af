#pragma once

// The win panel's double-coins button is shown unavailable (greyed, not interactable) while
// there is no ad access point, so no video to ask for; its rewarded-video caller does the rest.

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

protected:
    void OnEnable() override;
};
