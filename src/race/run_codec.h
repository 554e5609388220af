#pragma once

// The poses of a run as bytes. Each channel is quantised (position to 1/256 m, body angle to
// 1/32 degree, wheel turn to 1/2 degree), predicted from the two samples before it as if it
// went on at the same speed, and what the prediction missed is written as a zigzag varint.
// Driving along costs about a byte a channel, five bytes a sample.

#include "race/run_pose.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr int kRunChannels = 5;

// Adds poses one at a time; it allocates only when the bytes outgrow what was reserved.
class RunEncoder {
public:
    // Room for `samples` poses of steady driving.
    void Reserve(size_t samples);
    void Clear();
    void Add(const RunPose& pose);

    std::span<const uint8_t> bytes() const { return bytes_; }
    int32_t count() const { return count_; }

private:
    std::vector<uint8_t> bytes_;
    int64_t previous_[kRunChannels] = {};
    int64_t beforePrevious_[kRunChannels] = {};
    int32_t count_ = 0;
};

// False for bytes that do not hold exactly `count` poses; `poses` is left with what was read.
bool DecodePoses(std::span<const uint8_t> bytes, int32_t count, std::vector<RunPose>& poses);
