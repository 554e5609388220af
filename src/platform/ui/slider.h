#pragma once

// A horizontal slider: a value between a minimum and a maximum, set by pressing or dragging
// along its rectangle. Its fill object's anchors follow the value.

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/ui/rect_transform.h"

namespace engine {

class SceneObject;

class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<SceneObject> fillRect;   // stretched from the left to the value
    Ref<SceneObject> handleRect; // placed at the value
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);
    float normalizedValue() const;
    // A pointer at canvas point `p` over the slider's rectangle `rect`.
    void PointAt(Vec2 p, const UiRect& rect);
    bool Accepts() const { return interactable && isActiveAndEnabled(); }

protected:
    void Awake() override { UpdateVisuals(); }

private:
    void UpdateVisuals();

    float value_ = 0;
};

} // namespace engine
