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
#include "platform/physics/physics_world.h"
#include "platform/settings/settings.h"
#include "platform/time/clock.h"
#if defined(__EMSCRIPTEN__)
#include "platform/web/browser_loop.h"
#endif

#include <atomic>
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace app {
namespace {

constexpr int kUsageExitCode = 2;
constexpr int kNoWindowExitCode = 1;
// Without vsync a frame is not shown faster than this.
constexpr double kShortestFrameSeconds = 1.0 / 60.0;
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

void RunLoop(engine::Engine& engine, bool headless, bool vsync) {
#if defined(__EMSCRIPTEN__)
    // The browser paces the frames, and this never returns.
    engine::RunBrowserLoop([&engine, clock = engine::RealClock()]() mutable {
        engine.Frame(clock.Tick());
        return !engine.quitRequested;
    });
#endif
    engine::SimulatedClock simulated;
    engine::RealClock real;
    engine::Clock& clock = headless ? static_cast<engine::Clock&>(simulated) : real;
    while (!engine.quitRequested && !g_stopSignal) {
        const auto start = std::chrono::steady_clock::now();
        engine.Frame(clock.Tick());
        if (!headless && !vsync) {
            std::this_thread::sleep_until(start +
                                          std::chrono::duration<double>(kShortestFrameSeconds));
        }
    }
}

} // namespace

int Run(const Options& options) {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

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
    RunLoop(engine, options.headless, backends.vsync());
    return runner.exitCode();
}

} // namespace app
