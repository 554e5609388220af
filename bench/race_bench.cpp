// The longest race of track 1 (level 8: three cars, every item of the level), headless on the
// simulated clock and driven by the autopilot: game seconds per wall second through the whole
// engine, and the same bodies stepped as a bare Box2D world for as many steps; Box2D's own
// share of the engine's race is timed too. Targets: at least 2,000 times real time; the engine
// costs at most 1.3 times the bare steps, and at most 1.3 times Box2D's own clock of its steps.

#include "support/allocation_counter.h"
#include "support/game_rig.h"
#include "support/timings.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdint>

namespace {

using Clock = std::chrono::steady_clock;

// Race power comes at 4.5 s; from here on every car's motor is driving.
constexpr double kAllCarsDriving = 5.0;

// Runs after the world's own step, so Box2D's timing of that step is the one just taken.
struct StepCounter : engine::System {
    explicit StepCounter(const b2World& world) : world(world) {}
    const b2World& world;
    int64_t steps = 0;
    double box2dMilliseconds = 0;
    void OnPhysicsStep(float) override {
        ++steps;
        box2dMilliseconds += world.GetProfile().step;
    }
};

struct Run {
    double gameSeconds = 0;
    double wallSeconds = 0;
    int64_t steps = 0;
    int64_t frames = 0;
    long allocations = 0;
    int64_t racingFrames = 0; // once every car drives: the race's steady state
    long racingAllocations = 0;
    double box2dSeconds = 0; // inside the engine's steps, by Box2D's own clock
};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

Run RaceThroughTheEngine() {
    bench::GameRig rig;
    StepCounter counter(rig.physics.box2d());
    rig.engine.AddSystem(counter);
    const GameManager& manager = rig.OpenRace();
    const double opened = rig.engine.time().time;
    const int64_t stepsBefore = counter.steps;
    const double box2dBefore = counter.box2dMilliseconds;
    Run run;
    const long allocationsBefore = bench::Allocations();
    const auto start = Clock::now();
    int64_t drivingFrame = -1;
    long drivingAllocations = 0;
    while (!manager.Finished && run.frames < bench::kRaceFrameLimit) {
        rig.Frame();
        ++run.frames;
        if (drivingFrame < 0 && rig.engine.time().time >= kAllCarsDriving) {
            drivingFrame = run.frames;
            drivingAllocations = bench::Allocations();
        }
    }
    run.racingFrames = run.frames - drivingFrame;
    run.racingAllocations = bench::Allocations() - drivingAllocations;
    run.wallSeconds = SecondsSince(start);
    run.allocations = bench::Allocations() - allocationsBefore;
    run.gameSeconds = rig.engine.time().time - opened;
    run.steps = counter.steps - stepsBefore;
    run.box2dSeconds = (counter.box2dMilliseconds - box2dBefore) / bench::kMillisecondsPerSecond;
    rig.engine.RemoveSystem(counter);
    return run;
}

// The bodies a bare step works on, counted when the bare stepping starts: contacts are fixture
// pairs whose boxes overlap, touching or not; sensor ones only report, the rest are swept.
struct WorldCensus {
    int bodies = 0;
    int awake = 0;
    int contacts = 0;
    int sensorContacts = 0;
    int touchingContacts = 0;
    int groundEdges = 0;
};

int ChainEdges(const b2Body& body) {
    int edges = 0;
    for (const b2Fixture* f = body.GetFixtureList(); f != nullptr; f = f->GetNext()) {
        edges += f->GetType() == b2Shape::e_chain ? f->GetShape()->GetChildCount() : 0;
    }
    return edges;
}

WorldCensus Count(b2World& world) {
    WorldCensus census;
    census.bodies = world.GetBodyCount();
    census.contacts = world.GetContactCount();
    for (b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
        census.awake += body->IsAwake() && body->GetType() != b2_staticBody ? 1 : 0;
        census.groundEdges += ChainEdges(*body);
    }
    for (b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
        census.sensorContacts += c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
        census.touchingContacts += c->IsTouching() ? 1 : 0;
    }
    return census;
}

// The same race set up, its cars driving, then only Box2D's step: no components, no contacts
// delivered, no transforms synced.
double BareStepsSeconds(int64_t steps, WorldCensus& census) {
    bench::GameRig rig;
    rig.OpenRace();
    while (rig.engine.time().time < kAllCarsDriving) {
        rig.Frame();
    }
    b2World& world = rig.physics.box2d();
    census = Count(world);
    const auto start = Clock::now();
    for (int64_t i = 0; i < steps; ++i) {
        world.Step(engine::Time::fixedDeltaTime, engine::PhysicsWorld::kVelocityIterations,
                   engine::PhysicsWorld::kPositionIterations);
    }
    return SecondsSince(start);
}

void LevelEightRace(benchmark::State& state) {
    Run total;
    double bareSeconds = 0;
    WorldCensus census;
    for (auto _ : state) {
        const Run run = RaceThroughTheEngine();
        const double bare = BareStepsSeconds(run.steps, census);
        state.SetIterationTime(run.wallSeconds);
        total.gameSeconds += run.gameSeconds;
        total.wallSeconds += run.wallSeconds;
        total.steps += run.steps;
        total.frames += run.frames;
        total.allocations += run.allocations;
        total.racingFrames += run.racingFrames;
        total.racingAllocations += run.racingAllocations;
        total.box2dSeconds += run.box2dSeconds;
        bareSeconds += bare;
    }
    const double stepSeconds = static_cast<double>(total.steps) * engine::Time::fixedDeltaTime;
    state.counters["race_game_s"] = total.gameSeconds / static_cast<double>(state.iterations());
    state.counters["engine_x_realtime"] = total.gameSeconds / total.wallSeconds;
    state.counters["box2d_x_realtime"] = stepSeconds / bareSeconds;
    state.counters["engine_over_box2d"] = total.wallSeconds / bareSeconds;
    state.counters["race_box2d_x_realtime"] = stepSeconds / total.box2dSeconds;
    // The whole engine and game beside Box2D's own clock of the same steps: target 1.3.
    state.counters["engine_over_box2d_clock"] = total.wallSeconds / total.box2dSeconds;
    state.counters["steps"] = static_cast<double>(total.steps / state.iterations());
    state.counters["bodies"] = census.bodies;
    state.counters["awake_bodies"] = census.awake;
    state.counters["contacts"] = census.contacts;
    state.counters["sensor_contacts"] = census.sensorContacts;
    state.counters["touching_contacts"] = census.touchingContacts;
    state.counters["ground_edges"] = census.groundEdges;
    state.counters["allocs_per_frame"] =
        static_cast<double>(total.allocations) / static_cast<double>(total.frames);
    state.counters["racing_allocs_per_frame"] =
        static_cast<double>(total.racingAllocations) / static_cast<double>(total.racingFrames);
}
BENCHMARK(LevelEightRace)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
