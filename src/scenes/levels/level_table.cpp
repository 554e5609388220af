/*
 * Picks the day or night distance table and returns it by reference.
 */
#include "scenes/levels/level_table.h"

namespace scenes {

const LevelDistances& DistancesFor(bool night) {
    return night ? kNightDistances : kDayDistances;
}

} // namespace scenes
