#pragma once

// The sandbox's HUD: coin counter, distance bar, speed gauge, the pedals, jump and pause,
// and the pause menu with the theme switch.

#include "scenes/art/palette.h"

#include "platform/core/scene.h"

namespace scenes {

class DemoDriver;

struct HudParts {
    engine::SceneObject* gas;
    engine::SceneObject* brake;
    engine::SceneObject* jump;
};

HudParts BuildSandboxHud(engine::Scene& scene, DemoDriver& driver, art::Theme theme, bool night);

} // namespace scenes
