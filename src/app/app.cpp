#include "app/app.h"

#include "app/backends.h"
#include "app/data_location.h"
#include "app/engine_defs.h"
#include "app/first_scene.h"
#include "app/game_steps.h"
#include "app/house_ads.h"
#include "app/window_step.h"
#include "menus/preferences.h"
#include "race/random_index.h"
#include "scenes/game_content.h"
#include "state/developer_mode.h"
#include "state/keys.h"

#include "platform/automation/script_runner.h"
#include "platform/automation/standard_steps.h"
#include "platform/automation/ui_steps.h"
#include "platform/core/engine.h"
#include "platform/device/instance_lock.h"
#include "platform/log/log.h"
#include "platform/physics/physics_world.h"
#include "platform/settings/settings.h"
#include "platform/time/clock.h"
#include "platform/time/frame_pacer.h"
#if defined(__EMSCRIPTEN__)
#include "platform/web/browser_loop.h"
#endif

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace app {
namespace {

constexpr int kUsageExitCode = 2;
// No window, no data directory, or another copy of the game on it.
constexpr int kCannotStartExitCode = 1;
// A run ended by a signal exits as the shell reports one that kills.
constexpr int kSignalExitBase = 128;
constexpr const char* kSettingsFileName = "settings.db";
constexpr const char* kLockFileName = "settings.db.lock";
constexpr uint32_t kHeadlessSeed = 1;
constexpr int kFollowTheDisplay = -1; // no frame cap stored

std::atomic<int> g_stopSignal{0};

void OnStopSignal(int signal) {
    g_stopSignal = signal;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return std::nullopt;
    }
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
#if defined(__EMSCRIPTEN__)
    // The browser paces the frames, and this never returns.
    engine::RunBrowserLoop([&engine, clock = engine::RealClock()]() mutable {
        engine.Frame(clock.Tick());
        return !engine.quitRequested;
    });
#endif
    engine::SimulatedClock simulated;
    engine::RealClock real;
    engine::Clock& clock = window == nullptr ? static_cast<engine::Clock&>(simulated) : real;
    engine::FramePacer pacer;
    uint64_t pacedFor = ~uint64_t{0};
    while (!engine.quitRequested && g_stopSignal == 0) {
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

// Runs the game on its store until it quits; returns the exit status.
int RunOn(const std::filesystem::path& dataDirectory, const Options& options) {
    engine::Settings settings(dataDirectory / kSettingsFileName);
    engine::CaptureDef captures = GameCaptures(dataDirectory);
    engine::Engine engine;
    engine::PhysicsWorld physics(engine); // registers itself as the engine's physics system
    Backends backends(engine, options, GameHouseAds(&settings, !options.headless));
    if (!options.headless) {
        std::string error;
        if (!backends.OpenWindowed(dataDirectory, error)) {
            std::cerr << "velmora-racing: cannot open a window (" << error
                      << "); --headless runs without one\n";
            return kCannotStartExitCode;
        }
    }
    backends.Attach();
    engine.services().Provide(&settings);
    DeveloperMode developer{options.developer};
    engine.services().Provide(&developer);
    engine.services().Provide(&captures);
    scenes::RegisterGameContent(engine);
    ApplyStoredPreferences(engine);
    backends.MakeSounds(engine.resources(), dataDirectory);

    if (options.headless) {
        SeedRandomIndex(kHeadlessSeed); // the same opponents every run, like the clock
    }
    const std::string firstScene = options.scene.value_or(scenes::StartupScene());
    // A headless run has no player to close an ad.
    if (!OpenFirstScene(engine, firstScene, !options.headless)) {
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
        app::DefineWindowStep(runner, backends);
        if (!runner.Load(*text, *options.scriptFile)) {
            return runner.exitCode();
        }
        engine.AddSystem(runner); // its first steps run once the first scene is active
    }
    RunLoop(engine, settings, backends.window());
    const int signal = g_stopSignal;
    return signal != 0 ? kSignalExitBase + signal : runner.exitCode();
}

} // namespace

int Run(const Options& options) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, OnStopSignal);
    }
    engine::Log::SetLevel(options.logLevel);
    const DataLocation data(options.headless);
    if (data.directory().empty()) {
        std::cerr << "velmora-racing: a headless run keeps its data in a temporary directory, "
                     "and "
                  << data.problem() << "; VELMORA_DATA_DIR names a directory to use instead\n";
        return kCannotStartExitCode;
    }
    // Two copies on one store would each write over the other's progress.
    const engine::InstanceLock lock(data.directory() / kLockFileName);
    if (lock.state() == engine::InstanceLock::State::TakenByAnother) {
        std::cerr << "velmora-racing: another copy of the game is running on "
                  << data.directory().string()
                  << "; only one copy at a time may use a data directory\n";
        return kCannotStartExitCode;
    }
    return RunOn(data.directory(), options);
}

} // namespace app
