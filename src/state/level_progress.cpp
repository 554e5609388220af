/*
 * Reads a track's highest open level and clamps it, so callers get a valid index. A missing key
 * reads as 0, 9 becomes 7 and -2 becomes 0; the store keeps its value, so each such read logs
 * again.
 */
#include "state/level_progress.h"

#include "state/keys.h"

#include "platform/log/log.h"
#include "platform/settings/settings.h"

#include <algorithm>
#include <string>

int32_t UnlockedLevel(const engine::Settings& settings, int32_t track) {
    const std::string key = keys::MapUnlockedLevels(track);
    const int32_t stored = settings.GetInt(key, 0);
    const int32_t level = std::clamp(stored, 0, keys::LevelCount - 1);
    if (level != stored) {
        engine::Log::Info(key + " " + std::to_string(stored) + " is not a level index (0 to " +
                          std::to_string(keys::LevelCount - 1) + "); " + std::to_string(level) +
                          " is used");
    }
    return level;
}
