/*
 * Drives the home screen from the stored settings: on start it fills the coin label and sets the
 * music and sound buttons from their saved volumes, and each toggle writes its volume back before
 * the picture changes. The loading overlay runs beside this as a timed sequence, and a static flag
 * keeps it from returning once it has finished.
 */
#include "menus/home_manager.h"

#include "menus/preferences.h"
#include "state/keys.h"
#include "state/store.h"
#include "state/wallet.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"

namespace {

// The home screen's buttons are switches: full volume is on, anything less is off.
constexpr float kOn = 1.0f;
constexpr float kOff = 0.0f;

bool IsOn(const engine::Settings& settings, std::string_view key) {
    // A missing key reads as off, and so does a partial volume such as 0.5.
    return settings.HasKey(key) && settings.GetFloat(key) >= kOn;
}

} // namespace

// The overlay counts once per run: a home screen replaced before it has counted (the menu
// tools reload their scene as it arrives) leaves it to the next one.
void HomeManager::Awake() {
    _progressingValue = 0;
    SetShown(loadingPanel, false);
    if (!isLoad) {
        SetShown(loadingPanel, true);
        StartSequence(CountLoading());
    }
    _homeManager = this;
}

void HomeManager::Start() {
    UpdateCoin();
    LoadMusicAndSound();
}

engine::Sequence HomeManager::CountLoading() {
    for (int step = 0; step < kOverlaySteps; ++step) {
        // 100 steps of 0.05 s make the overlay last at least 5 seconds; the count follows time,
        // not real loading work.
        co_await engine::Seconds{kOverlayStepSeconds};
        ++_progressingValue;
        if (_progressingText) {
            _progressingText->text = std::to_string(_progressingValue) + "%";
        }
    }
    // Set only after the last step, so a count that was cut short does not use up the overlay.
    isLoad = true;
    SetShown(loadingPanel, false);
}

void HomeManager::SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void HomeManager::OpenOnly(const engine::Ref<engine::SceneObject>& panel) {
    // Panels are compared by address, so the caller must pass one of these three members itself; a
    // copy of the reference would match none of them and hide all three.
    for (const auto* each : {&mapPanel, &vehiclePanel, &upgradeCarPanel}) {
        SetShown(*each, each == &panel);
    }
}

void HomeManager::SettingPanel() {
    // The coin offer is closed first so that it does not stay open together with the settings;
    // closing the settings does not bring it back.
    SetShown(purchasePanel, false);
    SetShown(settingPanel, true);
}

void HomeManager::UpdateCoin() {
    if (engine::Settings* settings = StoreOf(engine()); settings && coinText) {
        coinText->text = std::to_string(Wallet(*settings).Balance());
    }
}

void HomeManager::ChangeCoin(int _value) {
    engine::Settings* settings = StoreOf(engine());
    if (settings == nullptr) {
        return;
    }
    // The sign is turned because Credit adds: a `_value` of 500 credits -500, and a negative
    // `_value` would add coins. The returned balance goes straight to the label.
    const int32_t balance = Wallet(*settings).Credit(-_value);
    if (coinText) {
        coinText->text = std::to_string(balance);
    }
}

void HomeManager::LoadMusicAndSound() {
    engine::Settings* settings = StoreOf(engine());
    if (settings == nullptr) {
        return;
    }
    // The default has to be stored before IsOn reads the key, since a missing key would show the
    // button as off on a first run.
    if (!settings->HasKey(keys::MusicVolume)) {
        settings->SetFloat(keys::MusicVolume, kOn);
    }
    ShowMusic(IsOn(*settings, keys::MusicVolume));
    if (!settings->HasKey(keys::EngineVolume)) {
        settings->SetFloat(keys::EngineVolume, kOn);
    }
    ShowSound(IsOn(*settings, keys::EngineVolume));
    ApplyVolumes(engine());
}

void HomeManager::ToggleMusic() {
    engine::Settings* settings = StoreOf(engine());
    if (settings == nullptr) {
        return;
    }
    // A volume of 0.5 counts as off, so the first press raises it to 1 and the next one drops it
    // to 0.
    const bool on = !IsOn(*settings, keys::MusicVolume);
    settings->SetFloat(keys::MusicVolume, on ? kOn : kOff);
    ShowMusic(on);
    ApplyVolumes(engine());
}

void HomeManager::ToggleSound() {
    engine::Settings* settings = StoreOf(engine());
    if (settings == nullptr) {
        return;
    }
    const bool on = !IsOn(*settings, keys::EngineVolume);
    settings->SetFloat(keys::EngineVolume, on ? kOn : kOff);
    ShowSound(on);
    ApplyVolumes(engine());
}

void HomeManager::ShowMusic(bool on) {
    if (musicImage) {
        musicImage->sprite = on ? musicOn : musicOff;
    }
    if (mainMusic) {
        mainMusic->mute = !on;
    }
}

void HomeManager::ShowSound(bool on) {
    if (soundImage) {
        soundImage->sprite = on ? soundOn : soundOff;
    }
}
