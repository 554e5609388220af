#include "menus/comfort_menu.h"

#include "menus/preferences.h"
#include "state/keys.h"
#include "state/store.h"

#include "platform/settings/settings.h"

namespace {

// "Vibration" is the one preference that reads the other way round: 0 vibrates.
constexpr int32_t kVibrates = 0;
constexpr int32_t kStill = 1;

} // namespace

void ComfortMenu::Start() {
    const engine::Settings* store = StoreOf(engine());
    if (store == nullptr) {
        return;
    }
    if (screenShake) {
        screenShake->SetIsOn(store->GetInt(keys::ScreenShake, keys::On) != keys::Off);
    }
    if (vibration) {
        vibration->SetIsOn(store->GetInt(keys::Vibration, kVibrates) == kVibrates);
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
        store->SetInt(keys::Vibration, vibration->isOn() ? kVibrates : kStill);
    }
}

void ComfortMenu::SetLargeText() {
    if (engine::Settings* store = StoreOf(engine()); store && largeText) {
        store->SetInt(keys::LargeText, largeText->isOn() ? keys::On : keys::Off);
        ApplyTextSize(engine());
    }
}
