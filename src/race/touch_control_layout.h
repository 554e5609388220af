#pragma once

// Puts the race's touch controls where the player's layout for this screen's aspect has them
// (the default layout when there is none), again whenever the screen's aspect changes.

#include "state/touch_layout.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/rect_transform.h"

#include <array>

class TouchControlLayout : public engine::Component {
public:
    // In the order of touch_layout's controls.
    std::array<engine::Ref<engine::RectTransform>, touch_layout::kCount> controls;

    const touch_layout::Layout& layout() const { return layout_; }

protected:
    void Start() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();

    touch_layout::Layout layout_;
    engine::Vec2 appliedFor_;
};
