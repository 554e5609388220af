/*
 * Registers the game's sounds, templates and scenes with the engine in one call and names the
 * scene to open first.
 */
#include "scenes/game_content.h"

#include "scenes/art/sounds.h"
#include "scenes/cars/car_layers.h"
#include "scenes/cars/car_template.h"
#include "scenes/home/register_home.h"
#include "scenes/items/register_items.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/race/race_scene.h"
#include "scenes/sandboxes/sandbox_car.h"
#include "scenes/sandboxes/sandbox_render.h"
#include "state/scene_names.h"

#include "platform/core/engine.h"

namespace scenes {

std::string StartupScene() {
    return std::string(scene_names::Startup);
}

void RegisterGameContent(engine::Engine& engine) {
    // The sounds are made once and shared: the resources are filled from them, and the render
    // sandbox is handed the same pointer.
    auto sounds = std::make_shared<const art::Sounds>(art::MakeSounds());
    art::AddSounds(engine.resources(), *sounds);
    RegisterSandboxRender(engine, sounds);
    DefineCarLayers();
    // Templates are registered under their names here, but a car's objects are only built when its
    // template runs.
    RegisterCarTemplates(engine.resources());
    items::RegisterItemTemplates(engine.resources());
    engine.scenes().Add(std::string(scene_names::SandboxCar), BuildSandboxCarScene);
    RegisterRaceContent(engine);
    RegisterMenuScenes(engine);
    home::RegisterHomeScenes(engine);
}

} // namespace scenes
