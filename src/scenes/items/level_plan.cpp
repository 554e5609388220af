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
constexpr int kFeatureCount = 9;

// Weights of the features, in Feature order, at level 1 and the extra weight per level.
struct Mix {
    std::array<int, kFeatureCount> base;
    std::array<int, kFeatureCount> perLevel;
};
//                        line arc fuel fruit prop boost crate wreck drum
constexpr Mix kDay{{{6, 3, 1, 4, 3, 2, 0, 0, 0}}, {{0, 0, 0, 0, 0, 0, 2, 1, 1}}};
constexpr Mix kNight{{{5, 3, 2, 1, 1, 2, 0, 1, 1}}, {{0, 0, 0, 0, 0, 0, 1, 1, 2}}};

uint32_t Next(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

Feature Pick(const Mix& mix, int level, uint32_t& random) {
    std::array<int, kFeatureCount> weights{};
    int total = 0;
    for (int i = 0; i < kFeatureCount; ++i) {
        weights[static_cast<size_t>(i)] =
            mix.base[static_cast<size_t>(i)] + mix.perLevel[static_cast<size_t>(i)] * (level - 1);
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
    uint32_t random = static_cast<uint32_t>(level) * 7919u + (layout.night ? kNightSeed : 0) + 1;
    std::vector<Placement> plan;
    float lastBoost = layout.startX - kBoostSpacing;
    const float section = SectionLength(level);
    for (float x = layout.startX; x + section <= layout.goalX; x += section) {
        Feature feature = Pick(mix, level, random);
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
