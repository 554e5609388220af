/*
 * Encodes made-up drives into bytes, decodes them and compares the poses within the rounding that
 * the format allows. Other tests look at the encoder's memory, at values that are not finite or
 * far too large, and at bytes that do not fit the given count, which the decoder must refuse.
 */
#include "race/run_codec.h"
#include "race/run_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kMinute = kRunSamplesPerSecond * 60;

// A car over rolling hills at up to 30 m/s, flipping over twice (past ±180°) and landing with
// its wheels spinning the other way.
RunPose Driving(int i) {
    const float t = static_cast<float>(i) / kRunSamplesPerSecond;
    // The speed is 30 - 0.4t, so it falls from 30 m/s to 6 m/s over the first minute.
    const float x = 30 * t - 0.2f * t * t;
    // Only the front wheel gets the spin, so the two wheels part after 40 s: at 50 s the front one
    // is 9000 degrees behind. An encoder that took one wheel from the other would fail here.
    const float spin = t > 40 ? -900 * (t - 40) : 0;
    return {x, 3 * std::sin(x / 17) + 0.4f * std::sin(x / 3), 720 * std::sin(t / 8), -x * 140,
            -x * 140 + spin};
}

TEST(RunCodec, PosesComeBackWithinTheirQuantisation) {
    RunEncoder encoder;
    std::vector<RunPose> driven;
    for (int i = 0; i < kMinute; ++i) {
        driven.push_back(Driving(i));
        encoder.Add(driven.back());
    }
    std::vector<RunPose> decoded;
    ASSERT_TRUE(DecodePoses(encoder.bytes(), encoder.count(), decoded));
    ASSERT_EQ(decoded.size(), driven.size());
    for (size_t i = 0; i < driven.size(); ++i) {
        SCOPED_TRACE(i);
        // Half a step is the most that rounding can lose: steps are 1/256 for positions, 1/32 for
        // the angle and 1/2 for the wheels, and the small addition covers float arithmetic. The
        // bound is the same for the last sample as for the first, so errors must not add up along
        // the run.
        EXPECT_NEAR(decoded[i].x, driven[i].x, 0.5f / 256 + 1e-4f);
        EXPECT_NEAR(decoded[i].y, driven[i].y, 0.5f / 256 + 1e-4f);
        EXPECT_NEAR(decoded[i].angle, driven[i].angle, 0.5f / 32 + 1e-3f);
        EXPECT_NEAR(decoded[i].rearWheel, driven[i].rearWheel, 0.25f + 1e-2f);
        EXPECT_NEAR(decoded[i].frontWheel, driven[i].frontWheel, 0.25f + 1e-2f);
    }
}

// Reserved ahead, the bytes of a ten minute race never move, so no sample allocates.
TEST(RunCodec, AReservedRecordingDoesNotAllocateAsItGrows) {
    RunEncoder encoder;
    encoder.Reserve(size_t{kMinute} * 10);
    encoder.Add(Driving(0));
    // Taken after the first Add, when there are bytes to point to; a buffer that grew by
    // reallocating would normally give another address at the end.
    const uint8_t* start = encoder.bytes().data();
    for (int i = 1; i < kMinute * 10; ++i) {
        encoder.Add(Driving(i));
    }
    EXPECT_EQ(encoder.bytes().data(), start);
}

// A car that leaves the world (a body flung to a huge or not-a-number place) still records
// and plays back.
TEST(RunCodec, PosesBeyondTheWorldAreKeptInBounds) {
    RunEncoder encoder;
    encoder.Add({1, 2, 3, 4, 5});
    encoder.Add({NAN, INFINITY, -1e30f, 1e30f, 5});
    // Jumps from one extreme to the other, which makes the difference between neighbouring poses
    // as large as it can get.
    encoder.Add({1e30f, -1e30f, 0, 0, 0});
    std::vector<RunPose> decoded;
    ASSERT_TRUE(DecodePoses(encoder.bytes(), encoder.count(), decoded));
    EXPECT_FLOAT_EQ(decoded[1].x, 1) << "not a number stands still";
    for (const RunPose& pose : decoded) {
        for (float value : {pose.x, pose.y, pose.angle, pose.rearWheel, pose.frontWheel}) {
            EXPECT_TRUE(std::isfinite(value));
        }
    }
}

TEST(RunCodec, BytesThatAreNotTheCountOfPosesAreRefused) {
    RunEncoder encoder;
    for (int i = 0; i < 10; ++i) {
        encoder.Add(Driving(i));
    }
    const std::vector<uint8_t> good(encoder.bytes().begin(), encoder.bytes().end());
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    std::vector<uint8_t> endless = good;
    // Bytes of 0xff each say that another follows, and twelve of them carry 84 bits. They stand
    // where an eleventh pose would begin, which is why that case asks for 11.
    endless.insert(endless.end(), 12, 0xff);
    // The last case is well formed: seven 0xff and a 0x7f make one number of 56 set bits, and four
    // zeros fill the other fields of a single pose. Only a limit on the value can refuse it.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        int32_t count;
    } cases[] = {
        {"a pose missing", good, 11},
        {"cut inside a number", {good.begin(), good.end() - 1}, 10},
        {"bytes left over", longer, 10},
        {"a number of more than 64 bits", endless, 11},
        {"a jump beyond the world",
         {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f, 0, 0, 0, 0},
         1},
    };
    for (const auto& c : cases) {
        std::vector<RunPose> poses;
        EXPECT_FALSE(DecodePoses(c.bytes, c.count, poses)) << c.name;
    }
    std::vector<RunPose> poses;
    // The undamaged bytes still decode, so the refusals above come from the changes and not from
    // the recording.
    EXPECT_TRUE(DecodePoses(good, 10, poses));
}

} // namespace
