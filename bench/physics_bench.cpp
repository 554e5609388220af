// Three computer cars racing over 3 km of rolling hills: game seconds simulated per wall second
// through the whole engine (controllers, ground probes, transform sync, callbacks), and the same
// bodies stepped as a bare Box2D world. Target: the engine costs at most 1.3 times the bare step.

#include "race/game_manager.h"
#include "scenes/cars/car_layers.h"
#include "scenes/cars/car_table.h"
#include "scenes/cars/car_template.h"
#include "scenes/terrain/terrain_builder.h"
#include "vehicle/car_controller.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/time/clock.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "support/allocation_counter.h"

namespace {

// Times a three-car race in two ways: by running whole engine frames, and by stepping only its
// Box2D world. Both benchmarks build a Race, whose constructor loads the scene and runs the
// warm-up frames, so each timed loop starts after the same preparation. Both report game seconds
// per wall second, which makes a loop of frames comparable with a loop of fixed steps.
constexpr float kTrackLength = 3000;
constexpr int kCars = 3;
constexpr float kCarSpacing = 8.25f;
constexpr float kSpawnHeight = 1.5f;
constexpr int kWarmUpFrames = 60;
constexpr int64_t kFrames = 6000; // 100 game seconds: the cars stay on the track
constexpr int64_t kSteps = 5000;

struct Race {
    // The engine comes first because the physics world is built on it; members are destroyed in
    // reverse order, so physics and input go before the engine.
    engine::Engine engine;
    engine::Input input;
    engine::PhysicsWorld physics{engine};
    engine::SimulatedClock clock;

    Race() {
        engine.AddSystem(input);
        engine.services().Provide(&input);
        scenes::DefineCarLayers();
        engine.scenes().Add("Race", [](engine::Scene& scene) {
            scenes::RollingHills hills;
            hills.length = kTrackLength;
            const scenes::HeightProfile ground = scenes::MakeRollingHills(hills);
            scenes::BuildTerrain(scene, ground);
            engine::SceneObject& manager = scene.CreateObject("GameManager");
            manager.tag = GameManager::kTag;
            manager.AddComponent<GameManager>().targetDistance = static_cast<int32_t>(kTrackLength);
            for (int i = 0; i < kCars; ++i) {
                // The cars start at x = 0, 8.25 and 16.5, each 1.5 above the ground height at its
                // own x rather than above a common level.
                const float x = kCarSpacing * static_cast<float>(i);
                const engine::Template car = scenes::MakeCarTemplate(scenes::CarTable()[i]);
                scene.Instantiate(car, {x, ground.HeightAt(x) + kSpawnHeight, 0})
                    .Child(0)
                    .GetComponent<CarController>()
                    ->isAI = true;
            }
        });
        engine.scenes().LoadScene("Race");
        for (int i = 0; i < kWarmUpFrames; ++i) {
            engine.Frame(clock.Tick());
        }
    }
};

void ThroughTheEngine(benchmark::State& state) {
    Race race;
    // Read after the Race is built, so the allocations of loading and warming up stay out of the
    // per-frame figure.
    const long before = bench::Allocations();
    for (auto _ : state) {
        race.engine.Frame(race.clock.Tick());
    }
    const double frames = static_cast<double>(state.iterations());
    // kIsRate divides by the measured time: 100 game seconds simulated in 0.5 s would show as 200.
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(frames * engine::SimulatedClock::kFrame, benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / frames;
}
BENCHMARK(ThroughTheEngine)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

void BareBox2D(benchmark::State& state) {
    Race race;
    b2World& world = race.physics.box2d();
    for (auto _ : state) {
        // Takes the engine's own step length and iteration counts, so the solver settings match;
        // no engine frame runs between these steps.
        world.Step(engine::Time::fixedDeltaTime, engine::PhysicsWorld::kVelocityIterations,
                   engine::PhysicsWorld::kPositionIterations);
    }
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * engine::Time::fixedDeltaTime,
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BareBox2D)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

} // namespace
