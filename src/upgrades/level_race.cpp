/*
 * Picks the race scene for the stored level, taking level 0 when there is no settings store.
 */
#include "upgrades/level_race.h"

#include "state/keys.h"
#include "state/scene_names.h"

#include "platform/log/log.h"
#include "platform/settings/settings.h"

std::string LevelRaceScene(const engine::Settings* settings) {
    const int32_t level = settings != nullptr ? settings->GetInt(keys::SelectedLevel, 0) : 0;
    // Both ends are checked, so -1 and LevelSceneCount itself fall back as well.
    if (level >= 0 && level < scene_names::LevelSceneCount) {
        return scene_names::Level(level);
    }
    engine::Log::Info("SelectedLevel " + std::to_string(level) +
                      " has no race scene; level 0 is raced");
    return scene_names::Level(0);
}
