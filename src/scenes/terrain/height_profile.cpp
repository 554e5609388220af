/*
 * Generates ground heights and reshapes them. MakeRollingHills fills a profile with seeded sine
 * waves, and the three Add functions pass a shape to Cut, which overwrites a stretch and may shift
 * what follows. Cuts work in place and start from the height they find, so their order matters: a
 * later cut builds on the earlier ones.
 */
#include "scenes/terrain/height_profile.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace scenes {
namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kDegToRad = kTwoPi / 360.0f;

// The sample at or left of x, held to the ends. The profile must not be empty, or the clamp's
// upper bound would be -1.
int IndexAt(const HeightProfile& profile, float x) {
    const int index = static_cast<int>(std::floor((x - profile.startX) / profile.spacing));
    return std::clamp(index, 0, static_cast<int>(profile.heights.size()) - 1);
}

// Gives the ground from x the shape for `length` metres; carrying on shifts the rest of the
// profile so the ground stays continuous after the cut, otherwise it drops back.
template <class Shape>
void Cut(HeightProfile& profile, float x, float length, Shape shape, bool carryOn) {
    if (profile.heights.empty()) {
        return;
    }
    const int first = IndexAt(profile, x);
    const float base = profile.heights[first];
    // Read before the loop overwrites it. If the shape ends at 7 where the ground was 3, carry is
    // 4 and the samples past the cut rise by 4.
    const float originalEnd = profile.HeightAt(x + length);
    const float shapedEnd = base + shape(length);
    const float carry = carryOn ? shapedEnd - originalEnd : 0;
    for (size_t i = first; i < profile.heights.size(); ++i) {
        const float along = profile.XAt(static_cast<int>(i)) - profile.XAt(first);
        if (along <= length) {
            profile.heights[i] = base + shape(along);
        } else {
            profile.heights[i] += carry;
        }
    }
}

} // namespace

float HeightProfile::endX() const {
    return heights.empty() ? startX : XAt(static_cast<int>(heights.size()) - 1);
}

float HeightProfile::HeightAt(float x) const {
    if (heights.empty()) {
        return 0;
    }
    const float at = (x - startX) / spacing;
    // Handled before the cast, because a negative float has no valid size_t value.
    if (at <= 0) {
        return heights.front();
    }
    const size_t i = static_cast<size_t>(at);
    if (i + 1 >= heights.size()) {
        return heights.back();
    }
    const float t = at - static_cast<float>(i);
    return heights[i] + (heights[i + 1] - heights[i]) * t;
}

HeightProfile MakeRollingHills(const RollingHills& hills) {
    HeightProfile profile;
    profile.startX = hills.startX;
    profile.spacing = hills.spacing;
    const int count = static_cast<int>(std::ceil(hills.length / hills.spacing)) + 1;
    std::mt19937 random(hills.seed);
    std::vector<float> phases;
    for (size_t i = 0; i < hills.waves.size(); ++i) {
        // Scales the raw 32-bit output by hand, so a seed gives the same phases with any standard
        // library.
        phases.push_back(static_cast<float>(random()) / 4294967296.0f * kTwoPi);
    }
    profile.heights.resize(count);
    for (int i = 0; i < count; ++i) {
        const float along = static_cast<float>(i) * hills.spacing;
        // With the defaults this is 0 up to 60 m, 0.5 at 80 m and 1 from 100 m on.
        const float grow = std::clamp((along - hills.flatStart) / hills.rise, 0.0f, 1.0f);
        float height = 0;
        for (size_t w = 0; w < hills.waves.size(); ++w) {
            const HillWave& wave = hills.waves[w];
            // Shifted to zero where the hills begin, so they rise out of the flat without a step.
            const float phase = kTwoPi * (along - hills.flatStart) / wave.length + phases[w];
            height += wave.amplitude * (std::sin(phase) - std::sin(phases[w]));
        }
        profile.heights[i] = hills.baseHeight + height * grow;
    }
    return profile;
}

void AddFlat(HeightProfile& profile, float x, float length) {
    Cut(
        profile, x, length, [](float) { return 0.0f; }, true);
}

void AddClimb(HeightProfile& profile, float x, float length, float degrees) {
    const float slope = std::tan(degrees * kDegToRad);
    Cut(
        profile, x, length, [slope](float along) { return along * slope; }, true);
}

// Samples past the ramp keep their heights, so a 4 m ramp at 30 degrees climbs about 2.3 m and
// returns to the old ground within one spacing.
void AddRamp(HeightProfile& profile, float x, float length, float degrees) {
    const float slope = std::tan(degrees * kDegToRad);
    Cut(
        profile, x, length, [slope](float along) { return along * slope; }, false);
}

} // namespace scenes
