/*
 * Turns poses into varint bytes and back by predicting each channel along a straight line, in
 * whole quantised steps. Encoder and decoder must share the scales, the channel order and the
 * two-sample history. Both predict from the quantised values rather than the original floats, so
 * rounding errors do not build up over a run.
 */
#include "race/run_codec.h"

#include "race/varint.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Steps per unit of each channel: x, y, body angle, rear wheel, front wheel.
constexpr std::array<float, kRunChannels> kScale = {256, 256, 32, 2, 2};
// Far beyond any track, and small enough that no prediction overflows.
constexpr int64_t kLimit = int64_t{1} << 40;
// A prediction lies within three limits of zero and a value within one, so a miss from the encoder
// cannot exceed four.
constexpr int64_t kMissLimit = kLimit * 4;
constexpr size_t kBytesPerSample = 8; // steady driving takes five; bumps and landings more

std::array<float, kRunChannels> Channels(const RunPose& p) {
    return {p.x, p.y, p.angle, p.rearWheel, p.frontWheel};
}

RunPose FromChannels(const std::array<int64_t, kRunChannels>& q) {
    auto value = [&q](int c) { return static_cast<float>(static_cast<double>(q[c]) / kScale[c]); };
    return {value(0), value(1), value(2), value(3), value(4)};
}

// A value that is not a number stands still.
int64_t Quantise(float value, float scale, int64_t previous) {
    if (!std::isfinite(value)) {
        return previous;
    }
    const double steps = std::round(static_cast<double>(value) * scale);
    // Clamped while still a double, because casting one outside the range of int64_t is undefined.
    return static_cast<int64_t>(
        std::clamp(steps, -static_cast<double>(kLimit), static_cast<double>(kLimit)));
}

// The first sample is coded whole, the second against the first, and later ones against a straight
// line: 100 then 110 predicts 120, so a real 121 is stored as a miss of 1.
int64_t Predict(int32_t index, int64_t previous, int64_t beforePrevious) {
    if (index == 0) {
        return 0;
    }
    return index == 1 ? previous : 2 * previous - beforePrevious;
}

} // namespace

RunPose Lerp(const RunPose& a, const RunPose& b, float t) {
    auto mix = [t](float from, float to) { return from + (to - from) * t; };
    return {mix(a.x, b.x), mix(a.y, b.y), mix(a.angle, b.angle), mix(a.rearWheel, b.rearWheel),
            mix(a.frontWheel, b.frontWheel)};
}

void RunEncoder::Reserve(size_t samples) {
    bytes_.reserve(samples * kBytesPerSample);
}

void RunEncoder::Clear() {
    bytes_.clear();
    count_ = 0;
}

void RunEncoder::Add(const RunPose& pose) {
    const std::array<float, kRunChannels> values = Channels(pose);
    for (int c = 0; c < kRunChannels; ++c) {
        const int64_t q = Quantise(values[c], kScale[c], previous_[c]);
        PutVarint(bytes_, ZigZag(q - Predict(count_, previous_[c], beforePrevious_[c])));
        // The history shifts only now, since both the quantising and the prediction above read it.
        beforePrevious_[c] = previous_[c];
        previous_[c] = q;
    }
    ++count_;
}

bool DecodePoses(std::span<const uint8_t> bytes, int32_t count, std::vector<RunPose>& poses) {
    poses.clear();
    poses.reserve(static_cast<size_t>(std::max(count, 0)));
    std::array<int64_t, kRunChannels> previous{}, beforePrevious{}, q{};
    size_t at = 0;
    for (int32_t i = 0; i < count; ++i) {
        for (int c = 0; c < kRunChannels; ++c) {
            uint64_t coded = 0;
            if (!TakeVarint(bytes, at, coded)) {
                return false;
            }
            const int64_t miss = UnZigZag(coded);
            // Bounding the miss before it is added keeps the sum below from overflowing on damaged
            // bytes.
            if (miss < -kMissLimit || miss > kMissLimit) {
                return false;
            }
            q[c] = Predict(i, previous[c], beforePrevious[c]) + miss;
            if (q[c] < -kLimit || q[c] > kLimit) {
                return false;
            }
            beforePrevious[c] = previous[c];
            previous[c] = q[c];
        }
        poses.push_back(FromChannels(q));
    }
    // Bytes left over mean that the count and the data disagree, which is a failure too.
    return at == bytes.size();
}
