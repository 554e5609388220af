#include "race/double_coins_button.h"

#include "ads/assign_ad_ids_qv.h"

// Decided each time the panel opens, so the button follows the access point once it exists.
void DoubleCoinsButton::OnEnable() {
    const bool available = static_cast<bool>(AssignAdIds_QV::instance);
    if (button) {
        button->interactable = available;
    }
    if (label) {
        label->color.a = available ? 255 : kUnavailableTextAlpha;
    }
}

void DoubleCoinsButton::Ask() {
    if (AssignAdIds_QV::instance) {
        AssignAdIds_QV::instance->CallRewardedVideo();
    }
}
