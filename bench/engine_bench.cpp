// One engine frame with 1,000 idle components, and the allocations a steady scene makes per
// frame (target: none).

#include "platform/core/engine.h"
#include "platform/time/clock.h"

#include <benchmark/benchmark.h>

#include "support/allocation_counter.h"

namespace {

class Idle : public engine::Component {};

// Waits every frame and re-arms a delayed call: the timed machinery of a race, at rest.
class Ticker : public engine::Component {
public:
    void Tick() { Invoke(&Ticker::Tick, 0.01f); }

protected:
    void Start() override {
        StartSequence(Loop());
        Tick();
    }

private:
    engine::Sequence Loop() {
        while (true) {
            co_await engine::EndOfFrame{};
            co_await engine::NextFrame{};
        }
    }
};

constexpr int kIdleComponents = 1000;
constexpr int kTickers = 100;

void BuildScene(engine::Engine& engine) {
    engine.scenes().Add("Bench", [](engine::Scene& scene) {
        for (int i = 0; i < kIdleComponents; ++i) {
            scene.CreateObject("idle").AddComponent<Idle>();
        }
        for (int i = 0; i < kTickers; ++i) {
            scene.CreateObject("ticker").AddComponent<Ticker>();
        }
    });
    engine.scenes().LoadScene("Bench");
}

void EngineFrame(benchmark::State& state) {
    engine::Engine engine;
    engine::SimulatedClock clock;
    BuildScene(engine);
    for (int i = 0; i < 10; ++i) {
        engine.Frame(clock.Tick()); // let every component start and every buffer grow
    }
    const long before = bench::Allocations();
    int64_t frames = 0;
    for (auto _ : state) {
        engine.Frame(clock.Tick());
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
    state.counters["components"] = kIdleComponents + kTickers;
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

} // namespace
