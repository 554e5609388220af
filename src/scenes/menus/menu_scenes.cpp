/*
 * Registers the six menu scenes, pairing each scene name with the function that builds it. Nothing
 * is built here: the scene list receives a callback that runs the builder on the scene it is
 * handed.
 */
#include "scenes/menus/menu_scenes.h"

#include "state/scene_names.h"

#include "platform/core/engine.h"

namespace scenes {

void RegisterMenuScenes(engine::Engine& engine) {
    const engine::Resources& resources = engine.resources();
    struct Entry {
        std::string_view name;
        void (*build)(engine::Scene&, const engine::Resources&);
    };
    const Entry entries[] = {
        {scene_names::Startup, BuildStartupScene},    {scene_names::MainPage, BuildMainPageScene},
        {scene_names::MapSetting, BuildTrackScene},   {scene_names::SelectedLevel, BuildLevelScene},
        {scene_names::VehicleSetting, BuildCarScene}, {scene_names::MainMenu, BuildMainMenuScene}};
    for (const Entry& entry : entries) {
        engine.scenes().Add(
            std::string(entry.name),
            [&resources, build = entry.build](engine::Scene& scene) { build(scene, resources); });
    }
}

} // namespace scenes
