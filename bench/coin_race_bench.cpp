// The longest race of track 1 with a coin picked up every frame: each pickup writes "Coins" to
// the settings store on disk in its own transaction. The longest frame against a 60 Hz budget,
// beside the same race without the pickups, shows what the writes add. Target: no frame over
// the budget because of a write.

#include "support/game_rig.h"
#include "support/timings.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kBudgetMs = 1000.0 / 60;
constexpr int32_t kCoin = 1;

void CoinRace(benchmark::State& state, bool pickUpEveryFrame) {
    bench::Timings frames(bench::kRaceFrameLimit);
    for (auto _ : state) {
        bench::GameRig rig;
        GameManager& manager = rig.OpenRace();
        while (!manager.Finished && frames.count() < bench::kRaceFrameLimit) {
            frames.Time([&] {
                if (pickUpEveryFrame) {
                    manager.AddCoin(kCoin);
                }
                rig.Frame();
            });
        }
    }
    state.counters["frames"] = static_cast<double>(frames.count());
    state.counters["median_ms"] = frames.Percentile(0.5) * bench::kMillisecondsPerSecond;
    state.counters["p99_ms"] = frames.Percentile(0.99) * bench::kMillisecondsPerSecond;
    state.counters["longest_ms"] = frames.Percentile(1) * bench::kMillisecondsPerSecond;
    state.counters["budget_ms"] = kBudgetMs;
}
BENCHMARK_CAPTURE(CoinRace, coin_every_frame, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CoinRace, no_coins, false)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
