// The recording of the longest race of track 1 (level 8, driven by the autopilot): what it
// costs a frame and how many bytes a minute of it takes. The race is driven once to record
// it; its poses are then encoded again under the timer, sample by sample, into a recording
// reserved as the race reserves it. At 60 frames a second a frame takes 25/60 of a sample.

#include "support/allocation_counter.h"
#include "support/game_rig.h"

#include "race/run_codec.h"
#include "race/run_file.h"
#include "race/run_recorder.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr double kFramesPerSecond = 60;

struct Race {
    std::vector<RunPose> poses;
    size_t storedBytes = 0; // the run as the store keeps it
};

Race DriveTheRace() {
    bench::GameRig rig;
    const GameManager& manager = rig.OpenRace();
    for (int frame = 0; !manager.Finished && frame < bench::kRaceFrameLimit; ++frame) {
        rig.Frame();
    }
    const RunRecorder* recorder = RunRecorder::instance.get();
    std::vector<uint8_t> stored = PackRun(recorder->FinishedInfo(), recorder->FinishedBytes());
    std::string problem;
    return {UnpackRun(stored, problem).value_or(RecordedRun{}).poses, stored.size()};
}

void RecordingOfTheLongestRace(benchmark::State& state) {
    static const Race race = DriveTheRace();
    RunEncoder encoder;
    encoder.Reserve(RunRecorder::kReservedSamples);
    long allocations = 0;
    for (auto _ : state) {
        encoder.Clear();
        const long before = bench::Allocations();
        for (const RunPose& pose : race.poses) {
            encoder.Add(pose);
        }
        allocations += bench::Allocations() - before;
        benchmark::DoNotOptimize(encoder.bytes().data());
    }
    const double samples = static_cast<double>(race.poses.size());
    const double minutes = samples / (kRunSamplesPerSecond * 60.0);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(race.poses.size()));
    state.counters["ns_per_sample"] =
        benchmark::Counter(samples * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["ns_per_frame"] = benchmark::Counter(
        samples * static_cast<double>(state.iterations()) * kFramesPerSecond / kRunSamplesPerSecond,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["samples"] = samples;
    state.counters["bytes_per_minute"] = static_cast<double>(race.storedBytes) / minutes;
    state.counters["allocs_per_sample"] =
        static_cast<double>(allocations) / (samples * static_cast<double>(state.iterations()));
}
BENCHMARK(RecordingOfTheLongestRace)->Unit(benchmark::kMicrosecond);

} // namespace
