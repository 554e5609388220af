/*
 * Start copies the stored choices into whichever toggles are set, and each setter writes its own
 * toggle's state back under the same key. Without a settings store nothing is read or written.
 */
#include "menus/comfort_menu.h"

#include "menus/preferences.h"
#include "state/keys.h"
#include "state/store.h"

#include "platform/settings/settings.h"

void ComfortMenu::Start() {
    const engine::Settings* store = StoreOf(engine());
    if (store == nullptr) {
        return;
    }
    if (screenShake) {
        screenShake->SetIsOn(store->GetInt(keys::ScreenShake, keys::On) != keys::Off);
    }
    if (vibration) {
        // Only the exact Vibrates value turns this on, whereas shake above is on for anything but
        // Off.
        vibration->SetIsOn(store->GetInt(keys::Vibration, keys::Vibrates) == keys::Vibrates);
    }
    if (largeText) {
        largeText->SetIsOn(store->GetInt(keys::LargeText) == keys::On);
    }
}

void ComfortMenu::SetScreenShake() {
    if (engine::Settings* store = StoreOf(engine()); store && screenShake) {
        store->SetInt(keys::ScreenShake, screenShake->isOn() ? keys::On : keys::Off);
    }
}

void ComfortMenu::SetVibration() {
    if (engine::Settings* store = StoreOf(engine()); store && vibration) {
        store->SetInt(keys::Vibration, vibration->isOn() ? keys::Vibrates : keys::Still);
    }
}

void ComfortMenu::SetLargeText() {
    if (engine::Settings* store = StoreOf(engine()); store && largeText) {
        store->SetInt(keys::LargeText, largeText->isOn() ? keys::On : keys::Off);
        // ApplyTextSize is handed the engine and not the choice, so the choice is stored first.
        ApplyTextSize(engine());
    }
}
