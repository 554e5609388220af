#pragma once

// The home screen ("Home_Screen"): levels, then vehicles, then the chosen car's upgrades and
// the start into the race; the wallet and its coin offer, the sound, music and settings
// buttons, and the loading overlay of the first visit of a run.

namespace engine {
class Engine;
class Scene;
} // namespace engine

namespace scenes::home {

void BuildHomeScreen(engine::Engine& engine, engine::Scene& scene);

} // namespace scenes::home
