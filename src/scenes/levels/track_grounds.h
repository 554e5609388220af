#pragma once

// The ground of each theme's eight levels: its hills, and the cuts that later levels add to
// them (climbs, drops, kickers, kerbs, icy flats and bridged gaps), each at a fixed share of
// the way to the goal so that starts and finishes stay clear.

#include "scenes/art/palette.h"
#include "scenes/terrain/terrain_builder.h"

#include <vector>

namespace scenes {

struct LevelGround {
    HeightProfile profile;
    std::vector<GroundStretch> stretches;
};

// `level` 1 to 8; the ground runs from the track's start to `goal` and the run-out past it.
LevelGround MakeLevelGround(art::Theme theme, bool night, int level, float goal);

} // namespace scenes
