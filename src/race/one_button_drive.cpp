#include "race/one_button_drive.h"

#include "race/bubble_load.h"
#include "state/keys.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"

#include <algorithm>

void OneButtonDrive::Awake() {
    const auto* settings = engine().services().Find<engine::Settings>();
    on_ = settings != nullptr && settings->GetInt(keys::OneButton, keys::Off) == keys::On;
    if (hint) {
        hint->SetActive(on_);
    }
    if (!on_) {
        return;
    }
    for (const auto& control : otherControls) {
        if (!control) {
            continue;
        }
        control->SetActive(false);
        if (bubble) {
            std::erase(bubble->UiObject, control);
        }
    }
}

// The finger that never lifts: the car input takes a held gas pedal the moment the pedals
// open, and again after every boost.
void OneButtonDrive::Start() {
    if (on_ && input) {
        input->Gas();
    }
}

void OneButtonDrive::Press() {
    if (!input) {
        return;
    }
    if (!on_) {
        input->Gas();
        return;
    }
    pressed_ = true;
    braking_ = false;
    heldFor_ = 0;
}

void OneButtonDrive::Release() {
    if (!input) {
        return;
    }
    if (!on_) {
        input->ReleaseGasBrake();
        return;
    }
    if (!pressed_) {
        return;
    }
    pressed_ = false;
    if (braking_) {
        braking_ = false;
        input->Gas();
    } else {
        Jump();
    }
}

void OneButtonDrive::Update() {
    if (!on_ || !pressed_ || braking_ || !input) {
        return;
    }
    heldFor_ += engine().time().unscaledDeltaTime;
    if (heldFor_ >= kTapSeconds) {
        braking_ = true;
        input->Brake();
    }
}

// The jump button stays hidden, so its click is given directly, but only while the button
// takes clicks (the car switches it off while the jump reloads).
void OneButtonDrive::Jump() {
    if (jump && jump->enabled() && jump->interactable) {
        jump->onClick.Invoke();
    }
}
