#pragma once

// The settings panel: the sound and music sliders, the show-distance and coin-sound toggles,
// the resolution presets and the quality levels, each with what is chosen now, and the way to
// the touch controls. The home
// screen holds one as a dialog; the main page opens the scene "Settings", one on its own.

#include "platform/core/scene.h"

#include <functional>

class SettingsMenu;

namespace scenes::home {

inline constexpr float kSettingsWidth = 1040;
inline constexpr float kSettingsHeight = 640;

// Fills `panel` (kSettingsWidth × kSettingsHeight) with the controls, wired to its own
// SettingsMenu; the "Close" button calls `close`.
SettingsMenu& BuildSettingsPanel(engine::SceneObject& panel, std::function<void()> close);
void BuildSettingsScene(engine::Scene& scene);

} // namespace scenes::home
