#pragma once

// The player's stored preferences take effect: the volumes reach the audio mixer
// ("EngineVolume" every sound effect, "MusicVolume" the music), the resolution preset sizes
// the desktop window and the quality level goes to the engine. A volume never stored plays
// at full; a resolution or quality never stored leaves the engine's own. The player's keys
// and pad buttons bind the controls, and large text draws the labels larger.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
class Engine;
}

void ApplyVolumes(engine::Engine& engine);
// The window heights of the presets "500", "720P", "1080P".
void ApplyResolution(int32_t preset);
void ApplyQuality(int32_t level);
void ApplyTextSize(engine::Engine& engine);
// All of them, as the game starts.
void ApplyStoredPreferences(engine::Engine& engine);

// The labels of the settings panel; none for a value without one.
std::optional<std::string_view> ResolutionLabel(int32_t preset);
std::optional<std::string_view> QualityLabel(int32_t level);
