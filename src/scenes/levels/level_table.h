#pragma once

// The level content of the game: eight day levels "Level_1" .. "Level_8" and eight night
// levels "Night_1" .. "Night_8". A level's distance belongs to its content, since the finish
// line stands at it; the tracks of one time of day share the content and so the distances.

#include <array>
#include <cstdint>

namespace scenes {

inline constexpr int kLevelsPerTrack = 8;
using LevelDistances = std::array<int32_t, kLevelsPerTrack>;

// Growing with the level; the night levels run a little longer.
inline constexpr LevelDistances kDayDistances{250, 320, 400, 480, 560, 650, 740, 850};
inline constexpr LevelDistances kNightDistances{280, 360, 440, 520, 600, 690, 780, 880};

// Ground beyond the goal for the cars to roll out and stop on.
inline constexpr float kRunOut = 220;
inline constexpr float kTrackStartX = -30;

const LevelDistances& DistancesFor(bool night);

} // namespace scenes
