/*
 * Each frame matches the glow to its button's pressed state.
 */
#include "race/control_glow.h"

#include "platform/core/scene_object.h"

void ControlGlow::Update() {
    const bool lit = button && button->isPressed();
    if (glow && glow->activeSelf() != lit) {
        glow->SetActive(lit);
    }
}
