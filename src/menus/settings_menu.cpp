/*
 * Fills the panel's controls from the store in Start, then saves each change as its handler is
 * called. Volumes, resolution and quality are stored and applied at once; the two toggles are only
 * stored here, at the end of the frame. Controls that are not assigned are skipped.
 */
#include "menus/settings_menu.h"

#include "menus/preferences.h"
#include "state/keys.h"
#include "state/store.h"

#include "platform/core/engine.h"
#include "platform/render/quality.h"
#include "platform/settings/settings.h"

namespace {

void ShowLabel(const engine::Ref<engine::Text>& text, std::optional<std::string_view> label) {
    // A value without a label leaves the text that was there.
    if (text && label) {
        text->text = std::string(*label);
    }
}

// A level never chosen is the one the engine draws at, and the label says so.
int32_t StoredOrCurrentQuality(const engine::Settings& settings) {
    return settings.HasKey(keys::Quality) ? settings.GetInt(keys::Quality)
                                          : engine::QualitySettings::GetQualityLevel();
}

} // namespace

void SettingsMenu::Start() {
    const engine::Settings* settings = StoreOf(engine());
    if (settings == nullptr) {
        return;
    }
    if (showDistance) {
        showDistance->SetIsOn(settings->GetInt(keys::ShowDistance) == keys::On);
    }
    if (coinAudio) {
        coinAudio->SetIsOn(settings->GetInt(keys::CoinAudio) == keys::On);
    }
    ShowLabel(currentResolution, ResolutionLabel(settings->GetInt(keys::Resolution)));
    ShowLabel(currentQuality, QualityLabel(StoredOrCurrentQuality(*settings)));
    if (engineVolume) {
        engineVolume->SetValue(settings->GetFloat(keys::EngineVolume));
    }
    if (musicVolume) {
        musicVolume->SetValue(settings->GetFloat(keys::MusicVolume));
    }
}

void SettingsMenu::SaveVolume(std::string_view key, const engine::Ref<engine::Slider>& slider) {
    engine::Settings* settings = StoreOf(engine());
    if (settings == nullptr || !slider) {
        return;
    }
    // The value must be stored first, because ApplyVolumes takes both volumes from the store and
    // not from the sliders.
    settings->SetFloat(key, slider->value());
    ApplyVolumes(engine());
}

void SettingsMenu::SetEngineVolume() {
    SaveVolume(keys::EngineVolume, engineVolume);
}

void SettingsMenu::SetMusicVolume() {
    SaveVolume(keys::MusicVolume, musicVolume);
}

void SettingsMenu::SetShowDistance() {
    StartSequence(SaveToggle(keys::ShowDistance, showDistance));
}

void SettingsMenu::SetCoinAudio() {
    StartSequence(SaveToggle(keys::CoinAudio, coinAudio));
}

// The toggle reference is taken by value so that the sequence keeps its own copy across the wait.
// The key is only a view, so its characters must outlive the wait; a temporary string would not.
engine::Sequence SettingsMenu::SaveToggle(std::string_view key,
                                          engine::Ref<engine::Toggle> toggle) {
    // The toggle is read once the frame is over, so what gets stored is its state after that
    // frame's changes.
    co_await engine::EndOfFrame{};
    if (engine::Settings* settings = StoreOf(engine()); settings && toggle) {
        settings->SetInt(key, toggle->isOn() ? keys::On : keys::Off);
    }
}

void SettingsMenu::SetResolution(int val) {
    if (engine::Settings* settings = StoreOf(engine())) {
        settings->SetInt(keys::Resolution, val);
    }
    // A val outside the presets is still stored, but it changes neither the label nor the window.
    // Without a store, a valid one still resizes the window, though it is not remembered.
    ShowLabel(currentResolution, ResolutionLabel(val));
    ApplyResolution(val);
}

void SettingsMenu::SetQualityLevel(int val) {
    if (engine::Settings* settings = StoreOf(engine())) {
        settings->SetInt(keys::Quality, val);
    }
    // A level between the named ones, such as 1, is stored and applied while the label keeps its
    // former text.
    ShowLabel(currentQuality, QualityLabel(val));
    ApplyQuality(val);
}
