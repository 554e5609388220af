/*
 * Carries stored preferences from the settings into the audio, UI, control binding, window and
 * quality parts of the engine. Each Apply function can be called alone after one value changes,
 * and ApplyStoredPreferences runs them together. A service that is not registered is skipped. Two
 * small tables hold the presets and names, and the label functions read the same tables.
 */
#include "menus/preferences.h"

#include "state/keys.h"
#include "state/player_bindings.h"
#include "state/store.h"

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/device/window_size.h"
#include "platform/input/control_bindings.h"
#include "platform/render/quality.h"
#include "platform/settings/settings.h"
#include "platform/ui/ui_system.h"

#include <array>

namespace {

constexpr float kNeverTurnedDown = 1.0f;
constexpr float kLargeTextScale = 1.3f;

// The stored preset is the position in `kResolutions`, so reordering the rows would change what an
// already stored number means.
struct Preset {
    std::string_view label;
    int lines;
};
constexpr std::array<Preset, 3> kResolutions{{{"500", 500}, {"720P", 720}, {"1080P", 1080}}};

// The named levels have gaps (0, 3, 5), so this table is searched by level and not indexed.
struct QualityName {
    int32_t level;
    std::string_view label;
};
constexpr std::array<QualityName, 3> kQualityNames{{{0, "Low"}, {3, "Medium"}, {5, "High"}}};

} // namespace

void ApplyVolumes(engine::Engine& engine) {
    auto* audio = engine.services().Find<engine::AudioSystem>();
    const engine::Settings* settings = StoreOf(engine);
    if (audio == nullptr || settings == nullptr) {
        return;
    }
    audio->SetGroupVolume(engine::MixerGroup::Effects,
                          settings->GetFloat(keys::EngineVolume, kNeverTurnedDown));
    audio->SetGroupVolume(engine::MixerGroup::Music,
                          settings->GetFloat(keys::MusicVolume, kNeverTurnedDown));
}

void ApplyResolution(int32_t preset) {
    // Preset 1 asks for 720 lines; a preset of -1 or 3 is outside the table and changes nothing.
    if (preset >= 0 && static_cast<size_t>(preset) < kResolutions.size()) {
        engine::RequestWindowHeight(kResolutions[static_cast<size_t>(preset)].lines);
    }
}

void ApplyQuality(int32_t level) {
    engine::QualitySettings::SetQualityLevel(level);
}

void ApplyTextSize(engine::Engine& engine) {
    const engine::Settings* settings = StoreOf(engine);
    if (auto* ui = engine.services().Find<engine::UiSystem>()) {
        // Without a store the scale goes back to 1.0 instead of keeping its last value.
        const bool large = settings != nullptr && settings->GetInt(keys::LargeText) == keys::On;
        ui->textScale = large ? kLargeTextScale : 1.0f;
    }
}

void ApplyStoredPreferences(engine::Engine& engine) {
    ApplyVolumes(engine);
    ApplyTextSize(engine);
    const engine::Settings* settings = StoreOf(engine);
    if (settings == nullptr) {
        return;
    }
    if (auto* bindings = engine.services().Find<engine::ControlBindings>()) {
        bindings->Rebind(controls::Stored(settings));
    }
    // HasKey tells a preset that was never stored from a stored 0, which is a real choice (500
    // lines). The quality below needs the same test, as its level 0 is "Low".
    if (settings->HasKey(keys::Resolution)) {
        ApplyResolution(settings->GetInt(keys::Resolution));
    }
    if (settings->HasKey(keys::Quality)) {
        ApplyQuality(settings->GetInt(keys::Quality));
    }
}

std::optional<std::string_view> ResolutionLabel(int32_t preset) {
    if (preset >= 0 && static_cast<size_t>(preset) < kResolutions.size()) {
        return kResolutions[static_cast<size_t>(preset)].label;
    }
    return std::nullopt;
}

// Level 3 gives "Medium", while level 1 gives no label, although ApplyQuality passes such a level
// on unchanged.
std::optional<std::string_view> QualityLabel(int32_t level) {
    for (const QualityName& name : kQualityNames) {
        if (name.level == level) {
            return name.label;
        }
    }
    return std::nullopt;
}
