// One settings write and one read, each through the store's file on disk. Writes are timed
// one by one: their cost is a sync to storage, so the tail matters as much as the median.

#include "platform/settings/settings.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kKey = "Coins";

// A store in a fresh temporary directory, removed with it.
class ScratchStore {
public:
    ScratchStore() {
        std::string pattern = fs::temp_directory_path() / "velmora-bench-XXXXXX";
        directory_ = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
        settings_.emplace(directory_ / "settings.db");
    }
    ~ScratchStore() {
        settings_.reset();
        std::error_code ignored;
        fs::remove_all(directory_, ignored);
    }
    engine::Settings& operator*() { return *settings_; }

private:
    fs::path directory_;
    std::optional<engine::Settings> settings_;
};

double Percentile(std::vector<double>& samples, double fraction) {
    const auto rank =
        static_cast<std::ptrdiff_t>(fraction * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + rank, samples.end());
    return samples[static_cast<size_t>(rank)];
}

void BM_SettingsWriteInt(benchmark::State& state) {
    ScratchStore store;
    std::vector<double> microseconds;
    microseconds.reserve(static_cast<size_t>(state.max_iterations));
    int32_t value = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        (*store).SetInt(kKey, ++value);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        microseconds.push_back(took.count() * 1e6);
    }
    state.counters["p50_us"] = Percentile(microseconds, 0.50);
    state.counters["p99_us"] = Percentile(microseconds, 0.99);
}
BENCHMARK(BM_SettingsWriteInt)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SettingsReadInt(benchmark::State& state) {
    ScratchStore store;
    (*store).SetInt(kKey, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize((*store).GetInt(kKey));
    }
}
BENCHMARK(BM_SettingsReadInt)->Unit(benchmark::kMicrosecond);

} // namespace
