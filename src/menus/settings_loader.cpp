/*
 * Reads the stored toggles once as the race starts, sets the coin sound and distance read-out by
 * them, and passes the volumes on through ApplyVolumes.
 */
#include "menus/settings_loader.h"

#include "menus/preferences.h"
#include "state/keys.h"
#include "state/store.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"

namespace {

bool SwitchedOn(const engine::Settings* settings, std::string_view key) {
    // On is also the default for a missing key, so only a stored value other than On switches
    // something off.
    return settings == nullptr || settings->GetInt(key, keys::On) == keys::On;
}

} // namespace

void SettingsLoader::Start() {
    const engine::Settings* settings = StoreOf(engine());
    if (coinAudio) {
        coinAudio->volume = 1;
        coinAudio->mute = !SwitchedOn(settings, keys::CoinAudio);
    }
    if (distanceReadout) {
        distanceReadout->SetActive(SwitchedOn(settings, keys::ShowDistance));
    }
    ApplyVolumes(engine());
}
