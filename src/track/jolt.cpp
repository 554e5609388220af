/*
 * Reads two separate settings, so vibration and screen shake can be switched off independently.
 */
#include "track/jolt.h"

#include "state/keys.h"
#include "state/store.h"

#include "platform/device/vibration.h"
#include "platform/render/screen_shake.h"
#include "platform/settings/settings.h"

void Jolt(engine::Engine& engine) {
    const engine::Settings* settings = StoreOf(engine);
    // Without a settings store neither effect can be declined, so both run.
    if (settings == nullptr ||
        settings->GetInt(keys::Vibration, keys::Vibrates) == keys::Vibrates) {
        engine::Vibrate();
    }
    if (settings == nullptr || settings->GetInt(keys::ScreenShake, keys::On) != keys::Off) {
        engine::ShakeScreen();
    }
}
