/*
 * Acts only when the state differs, then shows or hides the mark before telling the listeners.
 */
#include "platform/ui/toggle.h"

#include "platform/core/scene_object.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    isOn_ = on;
    ShowMark();
    onValueChanged.Invoke(isOn_);
}

void Toggle::ShowMark() {
    if (SceneObject* mark = graphic.get()) {
        mark->SetActive(isOn_);
    }
}

} // namespace engine
