// One settings write and one read, each through the store's file on disk. Writes are timed
// one by one: their cost is a sync to storage, so the tail matters as much as the median.

#include "state/keys.h"

#include "support/scratch_store.h"
#include "support/timings.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SettingsWriteInt(benchmark::State& state) {
    bench::ScratchStore store;
    bench::Timings writes(static_cast<size_t>(state.max_iterations));
    int32_t value = 0;
    for (auto _ : state) {
        state.SetIterationTime(writes.Time([&] { (*store).SetInt(keys::Coins, ++value); }));
    }
    state.counters["p50_us"] = writes.Percentile(0.50) * bench::kMicrosecondsPerSecond;
    state.counters["p99_us"] = writes.Percentile(0.99) * bench::kMicrosecondsPerSecond;
}
BENCHMARK(BM_SettingsWriteInt)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SettingsReadInt(benchmark::State& state) {
    bench::ScratchStore store;
    (*store).SetInt(keys::Coins, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize((*store).GetInt(keys::Coins));
    }
}
BENCHMARK(BM_SettingsReadInt)->Unit(benchmark::kMicrosecond);

} // namespace
