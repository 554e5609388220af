#pragma once

// Keeps the focus of keys and pads with a snapping list: when an arrow or the d-pad moves the
// focus onto a control of another panel, the list goes to that panel; and the navigator's
// first focus (where the focus returns when a dialog closes) is the first control of the
// panel the list is on. Fingers and the mouse are left alone.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/scroll_snap.h"

class ListFollowsFocus : public engine::Component {
public:
    engine::Ref<engine::ScrollSnap> list;
    engine::Ref<engine::FocusNavigator> navigator;

protected:
    // The navigator starts on the first control of the panel the list opens on.
    void Start() override;
    // Before the navigator looks for a focus in its late update.
    void Update() override;
    // After the navigator has moved the focus in its update.
    void LateUpdate() override;

private:
    bool StepPressed() const;
    int PanelOf(const engine::SceneObject& object) const;
    engine::Button* FirstOfShownPanel() const;
};
