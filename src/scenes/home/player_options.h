#pragma once

// The settings' own section for how the game is played: a "Controls" button that opens the
// controls page (every control with its keys and pad buttons, rebound by a tap and a key)
// and a "Comfort" button that opens the comfort options (screen shake, vibration, large
// text). Both pages are dialogs over the settings, on the settings panel's canvas.

#include "platform/core/scene_object.h"

namespace scenes::home {

// Places the two buttons on `panel` at `at` (top left, canvas units), one above the other,
// `width` wide, `step` apart.
void AddPlayerOptions(engine::SceneObject& panel, engine::Vec2 at, float width, float step);

} // namespace scenes::home
