#pragma once

// How far a track is open, as the store says: an old or damaged store can hold any number
// there, and a negative one would keep every win from opening the next level.

#include <cstdint>

namespace engine {
class Settings;
}

// "Map<track>UnlockedLevels" kept to 0 to keys::LevelCount - 1; a value outside is replaced by
// the nearest end, said in the log.
int32_t UnlockedLevel(const engine::Settings& settings, int32_t track);
