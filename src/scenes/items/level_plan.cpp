#include "scenes/items/level_plan.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace scenes::items {
namespace {

constexpr float kLongestSection = 34;
constexpr float kShorterPerLevel = 2;
constexpr float kBoostSpacing = 140;
constexpr uint32_t kNightSeed = 1000;
constexpr uint32_t kThemeSeed = 104729;
constexpr int kFeatureCount = 9;

// Weights of the features, in Feature order, at level 1 and the extra weight per level.
struct Mix {
    std::array<int, kFeatureCount> base;
    std::array<int, kFeatureCount> perLevel;
};
//                        line arc fuel fruit prop boost crate wreck drum
constexpr Mix kDay{{{6, 3, 1, 4, 3, 2, 0, 0, 0}}, {{0, 0, 0, 0, 0, 0, 2, 1, 1}}};
constexpr Mix kNight{{{5, 3, 2, 1, 1, 2, 0, 1, 1}}, {{0, 0, 0, 0, 0, 0, 1, 1, 2}}};
// Added to the day or night weights, in theme order.
constexpr std::array<std::array<int, kFeatureCount>, art::kThemeCount> kThemeLean{{
    {{0, 0, 0, 0, 0, 0, 0, 0, 0}}, // meadows: the plain mix
    {{0, 1, 3, 0, 0, 1, 0, 0, 1}}, // dunes: fuel and drums
    {{3, 0, 1, 0, 0, 0, 1, 0, 0}}, // snow: long lines on the ice, crates
    {{1, 0, 0, 3, 0, 0, 0, 0, 0}}, // forest: fruit under the trees
    {{0, 4, 0, 0, 0, 1, 0, 0, 0}}, // canyon: arcs over the drops, boosts
    {{0, 0, 0, 0, 4, 0, 1, 0, 0}}, // city: props and crates on the road
}};

uint32_t Next(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

Feature Pick(const Mix& mix, art::Theme theme, int level, uint32_t& random) {
    const auto& lean = kThemeLean[static_cast<size_t>(theme)];
    std::array<int, kFeatureCount> weights{};
    int total = 0;
    for (int i = 0; i < kFeatureCount; ++i) {
        const auto f = static_cast<size_t>(i);
        weights[f] = mix.base[f] + lean[f] + mix.perLevel[f] * (level - 1);
        total += weights[static_cast<size_t>(i)];
    }
    int roll = static_cast<int>(Next(random) % static_cast<uint32_t>(total));
    for (int i = 0; i < kFeatureCount; ++i) {
        roll -= weights[static_cast<size_t>(i)];
        if (roll < 0) {
            return static_cast<Feature>(i);
        }
    }
    return Feature::CoinLine;
}

} // namespace

float SectionLength(int level) {
    return kLongestSection - kShorterPerLevel * static_cast<float>(std::clamp(level, 1, 8));
}

std::vector<Placement> PlanLevel(const LevelLayout& layout) {
    const int level = std::clamp(layout.level, 1, 8);
    const Mix& mix = layout.night ? kNight : kDay;
    uint32_t random = static_cast<uint32_t>(level) * 7919u + (layout.night ? kNightSeed : 0) +
                      kThemeSeed * static_cast<uint32_t>(layout.theme) + 1;
    std::vector<Placement> plan;
    float lastBoost = layout.startX - kBoostSpacing;
    const float section = SectionLength(level);
    for (float x = layout.startX; x + section <= layout.goalX; x += section) {
        Feature feature = Pick(mix, layout.theme, level, random);
        if (feature == Feature::BoostPad &&
            (x - lastBoost < kBoostSpacing || layout.goalX - x < kBoostReach)) {
            feature = Feature::CoinLine;
        }
        if (feature == Feature::BoostPad) {
            lastBoost = x;
        }
        plan.push_back({feature, x});
    }
    return plan;
}

} // namespace scenes::items
