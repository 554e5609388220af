#pragma once

// What stands where on a level: the track is cut into sections, each holding one feature
// picked from a mix that grows harder with the level. Day and night mixes differ: days are
// richer in fruit and props, nights in fuel drums and wrecks; each theme leans its own way
// on top (dunes carry fuel, canyons coin arcs over their drops, the city crates and props).
// The plan is the same every run.

#include "scenes/art/palette.h"

#include <vector>

namespace scenes::items {

struct LevelLayout {
    int level = 1; // 1 to 8
    bool night = false;
    float startX = 30; // nothing stands before it: the cars start there
    float goalX = 250; // nor beyond it
    art::Theme theme = art::Theme::Countryside;
};

enum class Feature { CoinLine, CoinArc, FuelCoins, Fruit, Prop, BoostPad, Crates, Wreck, Drum };

struct Placement {
    Feature feature;
    float x;
    bool operator==(const Placement&) const = default;
};

// A boost carries the car about this far; no pad lies closer to the goal, so every boost has
// ended before the race does.
inline constexpr float kBoostReach = 150;

float SectionLength(int level);
std::vector<Placement> PlanLevel(const LevelLayout& layout);

} // namespace scenes::items
