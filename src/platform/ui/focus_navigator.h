#pragma once

// Keyboard and game-pad control of a menu, placed once on a menu scene's canvas. The arrows
// (or the d-pad) move the focus to the nearest control in that direction; Left and Right on a
// focused slider move its value instead. Return (or pad A) presses the focused control through
// the same routing as a finger, so it shows pressed while the key is down and clicks when it
// comes up; Escape (or pad B) calls `onBack`, unless another canvas above this one covers the
// middle of the screen (an ad, a form: Back is theirs). A ring drawn above the UI shows the focus.
//
// Only what a finger could reach takes the focus: active, enabled, interactable buttons,
// toggles and sliders whose centre is on the screen and not covered there by anything that
// takes pointers. So an open dialog (a panel with a picture over the screen) hides the buttons
// behind it, and the focus moves into the dialog; when the focused control goes away the focus
// returns to `firstFocus`, or to the top-left control. One that greys out where it is keeps the
// focus, pressing nothing, until an arrow moves it on to a control that takes presses. A key whose
// binding pressed a control of the scene this frame (Escape on a "pause" button) is left to that
// control.

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/render/color.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

#include <vector>

namespace engine {

class Canvas;
class Image;
class UiSystem;

class FocusNavigator : public Component {
public:
    Ref<Button> firstFocus; // none: the top-left control
    Color focusColor{255, 214, 64, 255};
    float ringWidth = 6;         // canvas units
    float ringMargin = 8;        // canvas units between the control and the ring
    float ringCornerRadius = 24; // canvas units
    Event<> onBack;

    // The focused button, toggle or slider; none while nothing can be reached.
    Component* Focused() const { return focused_.get(); }
    void Focus(Component& control) { focused_ = &control; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Target {
        Component* control;
        UiRect rect; // screen pixels
    };
    bool Reachable(Component& control, UiRect* rect = nullptr) const;
    bool InPlace(Component& control, UiRect* rect = nullptr) const;
    void Targets(std::vector<Target>& out) const;
    Component* DefaultFocus() const;
    void KeepFocus();
    void Move(Vec2 direction);
    bool StepSlider(float direction);
    void Press();
    void Lift();
    void MakeRing();
    void PlaceRing();

    UiSystem* ui_ = nullptr; // looked up at every turn: the UI may go before the scene
    Ref<Component> focused_;
    Ref<SceneObject> ringRoot_;
    Ref<Canvas> ringCanvas_;
    Ref<Image> ring_;
    bool pressing_ = false;
    Vec2 pressedAt_;
};

} // namespace engine
