#include "scenes/menus/menu_scenes.h"

#include "menus/car_selection.h"
#include "menus/level_selection.h"
#include "menus/main_page.h"
#include "menus/track_controller.h"
#include "vehicle/car_input.h"

#include "platform/core/engine.h"

namespace scenes {

void RegisterMenuScenes(engine::Engine& engine) {
    const engine::Resources& resources = engine.resources();
    struct Entry {
        const char* name;
        void (*build)(engine::Scene&, const engine::Resources&);
    };
    const Entry entries[] = {{kStartupScene, BuildStartupScene},
                             {Main_Page::kScene, BuildMainPageScene},
                             {Main_Page::kTracksScene, BuildTrackScene},
                             {Track_Controller::kLevelsScene, BuildLevelScene},
                             {Level_Selection::kCarsScene, BuildCarScene},
                             {CarInput::kMenuScene, BuildMainMenuScene}};
    for (const Entry& entry : entries) {
        engine.scenes().Add(entry.name, [&resources, build = entry.build](engine::Scene& scene) {
            build(scene, resources);
        });
    }
}

} // namespace scenes
