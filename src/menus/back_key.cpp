/*
 * Tries the buttons in order, skipping empty references; if none accepts, nothing happens.
 */
#include "menus/back_key.h"

void BackKey::Back() {
    for (const engine::Ref<engine::Button>& button : buttons) {
        if (button && button->Accepts()) {
            button->Click();
            return;
        }
    }
}
