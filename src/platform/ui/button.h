#pragma once

// A button: click listeners, an interactable flag, and press and release events for controls
// that act while held. Disabling the component (SetEnabled(false)) turns the button
// off as a whole; `interactable` false greys it out.

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace engine {

class Button : public Component {
public:
    bool interactable = true;
    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;

    bool Accepts() const { return interactable && isActiveAndEnabled(); }
    // A completed tap: the click listeners run when the button accepts input.
    void Click() {
        if (Accepts()) {
            onClick.Invoke();
        }
    }
    void Press() {
        if (Accepts()) {
            pressed_ = true;
            onPress.Invoke();
        }
    }
    void Release() {
        if (pressed_) {
            pressed_ = false;
            onRelease.Invoke();
        }
    }
    bool isPressed() const { return pressed_; }

private:
    bool pressed_ = false;
};

} // namespace engine
