/*
 * Gives the scene manager a builder for each menu scene and each race level, under the names in
 * scene_names. Builders that need the engine hold it by reference, so it must live for as long as
 * these scenes can be built.
 */
#include "scenes/home/register_home.h"

#include "scenes/home/card_lists.h"
#include "scenes/home/home_screen.h"
#include "scenes/home/home_tables.h"
#include "scenes/home/item_browser.h"
#include "scenes/home/settings_panel.h"
#include "scenes/home/touch_controls_scene.h"
#include "scenes/race/race_scene.h"
#include "scenes/race/track_table.h"
#include "state/scene_names.h"

#include "platform/core/engine.h"

#include <string>

namespace scenes::home {

void RegisterHomeScenes(engine::Engine& engine) {
    engine::SceneManager& scenes = engine.scenes();
    scenes.Add(std::string(scene_names::Home),
               [&engine](engine::Scene& scene) { BuildHomeScreen(engine, scene); });
    scenes.Add(std::string(scene_names::ItemBrowser),
               [&engine](engine::Scene& scene) { BuildItemBrowser(engine, scene); });
    scenes.Add(std::string(scene_names::CardList),
               [&engine](engine::Scene& scene) { BuildCardLists(engine, scene); });
    scenes.Add(std::string(scene_names::Settings), BuildSettingsScene);
    scenes.Add(std::string(scene_names::TouchControls), BuildTouchControlsScene);
    // The race of the current track; its level is the one chosen, which named the scene.
    for (int32_t level = 0; level < scene_names::LevelSceneCount; ++level) {
        // The track is looked up when the scene is built, not when it is registered, so the same
        // level names serve whichever track is current by then. The level number goes into the
        // name only; the builder does not capture it.
        scenes.Add(scene_names::Level(level), [&engine](engine::Scene& scene) {
            BuildRace(scene, CurrentTrack(engine), engine.resources());
        });
    }
}

} // namespace scenes::home
