/*
 * Keeps a value between two ends, which may be given in either order, and moves the fill and
 * handle to match. Pointer input goes through SetValue too, and listeners hear of a change after
 * the visuals are updated.
 */
#include "platform/ui/slider.h"

#include "platform/core/scene_object.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetValue(float value) {
    float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) {
        v = std::round(v);
    }
    if (v == value_) {
        return;
    }
    value_ = v;
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero, so they give 0.
    return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue);
}

void Slider::PointAt(Vec2 p, const UiRect& rect) {
    if (!Accepts() || rect.Size().x <= 0) {
        return;
    }
    // Halfway along a range of 0 to 5 gives 2.5, which SetValue rounds to 3 for whole numbers.
    const float t = std::clamp((p.x - rect.min.x) / rect.Size().x, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (SceneObject* fill = fillRect.get()) {
        if (auto* rect = fill->GetComponent<RectTransform>()) {
            rect->anchorMin = {0, 0};
            rect->anchorMax = {t, 1};
        }
    }
    if (SceneObject* handle = handleRect.get()) {
        if (auto* rect = handle->GetComponent<RectTransform>()) {
            rect->anchorMin = {t, 0};
            rect->anchorMax = {t, 1};
        }
    }
}

} // namespace engine
