#pragma once

// The scenes of the main flow: the start-up scene (the privacy panel and the start-up loading
// screen), "Main_Page", "Map_Setting", "Selected_Level", "Vehicle_Setting", and "Main_Menu"
// with its demonstration car.

namespace engine {
class Engine;
class Resources;
class Scene;
} // namespace engine

#include <string>

namespace scenes {

// The lock overlay of car `index` on the car screen; its name forms the car's ownership key.
std::string CarLockName(int index);

void RegisterMenuScenes(engine::Engine& engine);

void BuildStartupScene(engine::Scene& scene, const engine::Resources& resources);
void BuildMainPageScene(engine::Scene& scene, const engine::Resources& resources);
void BuildTrackScene(engine::Scene& scene, const engine::Resources& resources);
void BuildLevelScene(engine::Scene& scene, const engine::Resources& resources);
void BuildCarScene(engine::Scene& scene, const engine::Resources& resources);
void BuildMainMenuScene(engine::Scene& scene, const engine::Resources& resources);

} // namespace scenes
