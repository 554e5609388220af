#pragma once

// Ground heights at evenly spaced x, left to right: what the terrain builder turns into a
// collider and a drawing. Generators make rolling hills; climbs and ramps are cut into them.

#include <cstdint>
#include <vector>

namespace scenes {

struct HeightProfile {
    float startX = 0;
    float spacing = 1;
    std::vector<float> heights;

    float endX() const;
    float XAt(int index) const { return startX + spacing * static_cast<float>(index); }
    // Linear between samples; the end heights beyond the ends.
    float HeightAt(float x) const;
};

struct HillWave {
    float amplitude; // metres
    float length;    // metres from crest to crest
};

struct RollingHills {
    uint32_t seed = 1;
    float startX = -30;
    float length = 1000;
    float spacing = 1;
    float baseHeight = 0;
    float flatStart = 60; // metres of level ground before the hills rise
    float rise = 40;      // metres over which they grow to full height
    std::vector<HillWave> waves{{1.6f, 90}, {0.8f, 37}, {0.25f, 13}};
};

HeightProfile MakeRollingHills(const RollingHills& hills);

// Level ground for `length` metres from x at the height the profile has there; the rest of
// the profile is shifted to carry on from its end.
void AddFlat(HeightProfile& profile, float x, float length);
// A straight climb of `degrees` over `length` metres from x, the rest lifted to carry on from
// its top.
void AddClimb(HeightProfile& profile, float x, float length, float degrees);
// A kicker: the ground rises at `degrees` over `length` metres, then drops back.
void AddRamp(HeightProfile& profile, float x, float length, float degrees);

} // namespace scenes
