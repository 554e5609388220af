#pragma once

// A recorded run as it is stored: what was raced and by which game, the race's time, and the
// poses, sealed with a checksum so that a damaged copy is found before it is played.

#include "race/run_pose.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

inline constexpr int kUpgradeKinds = 4; // engine, suspension, speed, fuel

struct RunInfo {
    std::string gameVersion;
    int32_t track = 0; // "currentTrack"
    int32_t level = 0; // 0-based
    int32_t car = 0;   // 0-based
    std::array<int32_t, kUpgradeKinds> upgrades{};
    int32_t raceMillis = 0;   // from the pedals opening to the race end, game time
    int32_t startSample = 0;  // the first sample with the pedals open
    int32_t finishSample = 0; // the samples taken before the race end
    int32_t sampleCount = 0;
};

struct RecordedRun {
    RunInfo info;
    std::vector<RunPose> poses;
};

std::vector<uint8_t> PackRun(const RunInfo& info, std::span<const uint8_t> poseBytes);
// None, with `problem` saying why, for bytes that are not a whole run of this format.
std::optional<RunInfo> ReadRunInfo(std::span<const uint8_t> bytes, std::string& problem);
std::optional<RecordedRun> UnpackRun(std::span<const uint8_t> bytes, std::string& problem);
