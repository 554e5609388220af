#pragma once

// An on/off switch flipped by a tap; its check mark object is shown while on.

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace engine {

class SceneObject;

class Toggle : public Component {
public:
    bool interactable = true;
    Ref<SceneObject> graphic; // the check mark
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void Flip() {
        if (Accepts()) {
            SetIsOn(!isOn_);
        }
    }
    bool Accepts() const { return interactable && isActiveAndEnabled(); }

protected:
    void Awake() override { ShowMark(); }

private:
    void ShowMark();

    bool isOn_ = false;
};

} // namespace engine
