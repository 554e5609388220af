#pragma once

// The game as its headless run assembles it (physics, input, control bindings, UI layout and
// routing, silent audio, a settings store on disk, every scene and template), and the longest
// race of track 1 opened on it, driven by the autopilot, with seeded opponents; like that run, it
// draws no frames.

#include "race/autopilot.h"
#include "race/game_manager.h"
#include "race/random_index.h"
#include "scenes/game_content.h"
#include "scenes/race/track_table.h"
#include "state/controls.h"
#include "state/keys.h"

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/time/clock.h"
#include "platform/ui/ui_system.h"

#include "support/scratch_store.h"

#include <array>
#include <cstdint>
#include <string>

namespace bench {

constexpr int kRaceTrack = 1;
constexpr int kRaceLevel = 7; // level 8: the longest goal of the track, the most items
constexpr uint32_t kRaceSeed = 1;
constexpr int kRaceFrameLimit = 60 * 300; // far beyond the slowest win

class GameRig {
public:
    GameRig() : bindings_(input, ui, controls::Bindings()) {
        engine.drawsFrames = false;
        for (engine::System* system : Systems()) {
            engine.AddSystem(*system);
        }
        engine.services().Provide(&input);
        engine.services().Provide(&ui);
        engine.services().Provide(&audio_);
        engine.services().Provide(&*store);
        scenes::RegisterGameContent(engine);
    }
    ~GameRig() {
        for (engine::System* system : Systems()) {
            engine.RemoveSystem(*system);
        }
    }
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    void Frame() { engine.Frame(clock_.Tick()); }

    // Opens the race with the autopilot driving; runs frames until its manager exists.
    GameManager& OpenRace() {
        (*store).SetInt(keys::currentTrack, kRaceTrack);
        (*store).SetInt(keys::SelectedLevel, kRaceLevel);
        SeedRandomIndex(kRaceSeed);
        autopilot_.SetOn(true);
        engine.scenes().LoadScene(std::string(scenes::TrackFor(kRaceTrack).scene));
        engine::SceneObject* manager = nullptr;
        while (manager == nullptr) {
            Frame();
            manager = engine.FindWithTag(GameManager::kTag);
        }
        return *manager->GetComponent<GameManager>();
    }

    ScratchStore store; // first made, last gone: the engine writes to it until its end
    engine::Engine engine;
    engine::PhysicsWorld physics{engine}; // registers itself as the physics system
    engine::Input input;
    engine::UiSystem ui{engine};

private:
    // In the order of the game's frame.
    std::array<engine::System*, 5> Systems() {
        return {&input, &bindings_, &ui, &audio_, &autopilot_};
    }

    engine::ControlBindings bindings_;
    engine::AudioSystem audio_{engine, nullptr};
    Autopilot autopilot_{engine, ui};
    engine::SimulatedClock clock_;
};

} // namespace bench
