#pragma once

// Lights a race control while a finger (or key) holds it: a thumb on the glass cannot see
// the control it covers, so the light must show around it.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

class ControlGlow : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> glow;

protected:
    void Update() override;
};
