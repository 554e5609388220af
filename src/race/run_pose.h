#pragma once

// One sample of a recorded run: where the car body is (metres), its rotation and the turn of
// both wheels (degrees, counted on past whole turns, so that samples interpolate).

inline constexpr int kRunSamplesPerSecond = 25;

struct RunPose {
    float x = 0;
    float y = 0;
    float angle = 0;
    float rearWheel = 0;
    float frontWheel = 0;
};

// `t` 0 is `a`, 1 is `b`.
RunPose Lerp(const RunPose& a, const RunPose& b, float t);
