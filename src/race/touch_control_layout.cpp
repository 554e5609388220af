/*
 * Reloads the layout and moves the controls only when the screen size differs from the last one
 * applied, so calling it every update costs one comparison.
 */
#include "race/touch_control_layout.h"

#include "platform/core/engine.h"
#include "platform/ui/ui_system.h"

void TouchControlLayout::Apply() {
    const engine::UiSystem* ui = engine().services().Find<engine::UiSystem>();
    const engine::Settings* settings = engine().services().Find<engine::Settings>();
    if (ui == nullptr || settings == nullptr || ui->screenSize() == appliedFor_) {
        return;
    }
    appliedFor_ = ui->screenSize();
    layout_ = touch_layout::Load(*settings, appliedFor_);
    for (size_t i = 0; i < controls.size(); ++i) {
        if (engine::RectTransform* rect = controls[i].get()) {
            // With both anchors and the pivot at one corner, position and size are the rectangle's
            // own.
            rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
            rect->anchoredPosition = layout_.rects[i].min;
            rect->sizeDelta = layout_.rects[i].Size();
        }
    }
}
