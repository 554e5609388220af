/*
 * Packs a described run with its poses into bytes and checks that it unpacks unchanged, or is
 * refused with a stated problem. SomeRace and SomePoses supply a valid run, and the tests spoil it
 * either before packing, to reach the checks behind the checksum, or after it, to reach the
 * checksum itself.
 */
#include "race/run_codec.h"
#include "race/run_file.h"
#include "race/varint.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Track 6 and level 7 are the highest accepted values, and the samples keep the order start,
// finish, count. The four upgrades differ, so a mix-up in their order would show.
RunInfo SomeRace() {
    RunInfo info;
    info.gameVersion = "0.1";
    info.track = 6;
    info.level = 7;
    info.car = 3;
    info.upgrades = {1, 2, 3, 4};
    info.raceMillis = 41520;
    info.startSample = 88;
    info.finishSample = 900;
    info.sampleCount = 1000;
    return info;
}

std::vector<uint8_t> SomePoses(int count) {
    RunEncoder encoder;
    for (int i = 0; i < count; ++i) {
        // Steps of 0.5 are whole multiples of the codec's 1/256, so x comes back exactly: pose 999
        // is at 499.5.
        const float x = 0.5f * static_cast<float>(i);
        encoder.Add({x, 1, 0, -x * 100, -x * 100});
    }
    return {encoder.bytes().begin(), encoder.bytes().end()};
}

TEST(RunFile, ARunComesBackWhole) {
    const RunInfo info = SomeRace();
    const std::vector<uint8_t> bytes = PackRun(info, SomePoses(info.sampleCount));
    std::string problem;
    const std::optional<RecordedRun> run = UnpackRun(bytes, problem);
    ASSERT_TRUE(run) << problem;
    EXPECT_EQ(run->info.gameVersion, "0.1");
    EXPECT_EQ(run->info.track, 6);
    EXPECT_EQ(run->info.level, 7);
    EXPECT_EQ(run->info.car, 3);
    EXPECT_EQ(run->info.upgrades, (std::array<int32_t, kUpgradeKinds>{1, 2, 3, 4}));
    EXPECT_EQ(run->info.raceMillis, 41520);
    EXPECT_EQ(run->info.startSample, 88);
    EXPECT_EQ(run->info.finishSample, 900);
    ASSERT_EQ(run->poses.size(), 1000u);
    EXPECT_FLOAT_EQ(run->poses[999].x, 499.5f);
}

// Whatever single byte is changed, or wherever the bytes are cut, the run is refused.
TEST(RunFile, EveryChangedByteAndEveryCutIsFound) {
    const std::vector<uint8_t> good = PackRun(SomeRace(), SomePoses(1000));
    for (size_t at = 0; at < good.size(); ++at) {
        std::vector<uint8_t> changed = good;
        // Flipping one bit guarantees that the byte differs, whatever it held.
        changed[at] ^= 0x10;
        std::string problem;
        EXPECT_FALSE(ReadRunInfo(changed, problem)) << "byte " << at;
        // The cuts run from an empty span to one byte short. ReadRunInfo must look at the whole
        // file even though it returns just the description, since damage among the poses counts
        // too.
        EXPECT_FALSE(ReadRunInfo(std::span(good).first(at), problem)) << "cut at " << at;
    }
}

// Sealed with a good checksum, yet not a run this game can play.
TEST(RunFile, FieldsOutOfTheirRangeAreRefused) {
    const struct {
        const char* name;
        void (*spoil)(RunInfo&);
    } cases[] = {
        {"no track", [](RunInfo& i) { i.track = 0; }},
        {"track 7", [](RunInfo& i) { i.track = 7; }},
        {"level 9", [](RunInfo& i) { i.level = 8; }},
        {"no time", [](RunInfo& i) { i.raceMillis = 0; }},
        {"start after the finish", [](RunInfo& i) { i.startSample = 901; }},
        {"finish after the last sample", [](RunInfo& i) { i.finishSample = 1001; }},
        {"a version of a page", [](RunInfo& i) { i.gameVersion.assign(4096, 'v'); }},
    };
    for (const auto& c : cases) {
        RunInfo info = SomeRace();
        c.spoil(info);
        std::string problem;
        // PackRun seals the spoiled fields without complaint; the refusal belongs to UnpackRun.
        // The 1000 poses still match the count, so the fields are the only thing wrong.
        EXPECT_FALSE(UnpackRun(PackRun(info, SomePoses(1000)), problem)) << c.name;
        EXPECT_EQ(problem, "its fields are out of range") << c.name;
    }
    std::string problem;
    // Here the fields are in range but one pose is missing, so the run passes the field check and
    // fails at the poses, with a different message.
    EXPECT_FALSE(UnpackRun(PackRun(SomeRace(), SomePoses(999)), problem));
    EXPECT_EQ(problem, "its poses cannot be read");
}

} // namespace
