#pragma once

// The six tracks, one race scene each: the scene's name (the loading screens pick it by
// "currentTrack"), its theme, whether it is a night track, its level distances and whether
// the start countdown plays there, and its price in coins on the track screen.

#include "scenes/art/palette.h"
#include "scenes/levels/level_table.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {
class Engine;
}

namespace scenes {

struct TrackInfo {
    int number; // "currentTrack", 1 to 6
    std::string_view scene;
    art::Theme theme;
    bool Nigh_Mode;
    LevelDistances LevelDistance;
    bool countdown;
    int32_t price;
};

std::span<const TrackInfo> TrackTable();
// The track of a "currentTrack" value; track 1 for a value outside the table.
const TrackInfo& TrackFor(int number);
// The track of the stored "currentTrack", track 1 when none is chosen yet.
const TrackInfo& CurrentTrack(engine::Engine& engine);

} // namespace scenes
