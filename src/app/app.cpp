#include "app/app.h"

#include "app/backends.h"
#include "app/data_location.h"
#include "app/game_steps.h"
#include "race/random_index.h"
#include "scenes/game_content.h"
#include "state/keys.h"

#include "platform/automation/script_runner.h"
#include "platform/automation/standard_steps.h"
#include "platform/automation/ui_steps.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/physics_world.h"
#include "platform/settings/settings.h"
#include "platform/time/clock.h"
#include "platform/time/frame_pacer.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>

namespace app {
namespace {

constexpr int kUsageExitCode = 2;
constexpr int kNoWindowExitCode = 1;
constexpr int kFollowTheDisplay = -1; // no frame cap stored
constexpr const char* kSettingsFileName = "settings.db";
constexpr uint32_t kHeadlessSeed = 1;

std::atomic<bool> g_stopSignal{false};

void OnStopSignal(int) {
    g_stopSignal = true;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Windowed frames are paced to the display, or to the player's frame cap, read again whenever
// the store changes; headless frames run back to back on the simulated clock.
void RunLoop(engine::Engine& engine, const engine::Settings& settings, engine::Window* window) {
    engine::SimulatedClock simulated;
    engine::RealClock real;
    engine::Clock& clock = window == nullptr ? static_cast<engine::Clock&>(simulated) : real;
    engine::FramePacer pacer;
    uint64_t pacedFor = ~uint64_t{0};
    while (!engine.quitRequested && !g_stopSignal) {
        engine.Frame(clock.Tick());
        if (window == nullptr) {
            continue;
        }
        if (settings.changes() != pacedFor) {
            pacedFor = settings.changes();
            pacer.SetInterval(engine::FrameInterval(
                window->RefreshRate(), settings.GetInt(keys::FrameCap, kFollowTheDisplay)));
        }
        pacer.Wait();
    }
}

} // namespace

int Run(const Options& options) {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    engine::Log::SetLevel(options.logLevel);

    DataLocation data(options.headless);
    engine::Settings settings(data.directory() / kSettingsFileName);
    engine::Engine engine;
    engine::PhysicsWorld physics(engine); // registers itself as the engine's physics system
    Backends backends(engine, options);
    if (!options.headless) {
        std::string error;
        if (!backends.OpenWindowed(data.directory(), error)) {
            std::cerr << "velmora-racing: cannot open a window (" << error
                      << "); --headless runs without one\n";
            return kNoWindowExitCode;
        }
    }
    backends.Attach();
    engine.services().Provide(&settings);
    scenes::RegisterGameContent(engine);
    backends.MakeSounds(engine.resources(), data.directory());

    if (options.headless) {
        SeedRandomIndex(kHeadlessSeed); // the same opponents every run, like the clock
    }
    // Until the menus exist the game opens on the race of track 1, so a win records progress.
    if (!settings.HasKey(keys::currentTrack)) {
        settings.SetInt(keys::currentTrack, 1);
    }
    const std::string firstScene = options.scene.value_or(scenes::StartupScene());
    if (!engine.scenes().LoadScene(firstScene)) {
        std::cerr << "velmora-racing: there is no scene named \"" << firstScene << "\"\n";
        return kUsageExitCode;
    }

    engine::ScriptRunner runner(engine, std::cout, std::cerr);
    if (options.scriptFile) {
        const auto text = ReadFile(*options.scriptFile);
        if (!text) {
            std::cerr << "velmora-racing: cannot read script " << *options.scriptFile << "\n";
            return kUsageExitCode;
        }
        engine::DefineStandardSteps(runner, engine, settings, backends.input());
        engine::DefineUiSteps(runner, backends.ui(), backends.capture());
        app::DefineGameSteps(runner, engine);
        if (!runner.Load(*text, *options.scriptFile)) {
            return runner.exitCode();
        }
        engine.AddSystem(runner); // its first steps run once the first scene is active
    }
    RunLoop(engine, settings, backends.window());
    return runner.exitCode();
}

} // namespace app
