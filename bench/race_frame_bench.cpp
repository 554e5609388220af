// Frame time of the real race (the longest level of track 1, the autopilot driving) drawn at
// 1280×720 by SDL's software and OpenGL renderers, measured mid-race with the track's items in
// view; run it under Xvfb or on a desktop. Besides the wall time, the CPU time of the main
// thread and of the whole process per frame (OpenGL draws on threads of its own). Targets:
// p99 at most 8 ms with the software renderer; the OpenGL main thread at most 2.5 ms a frame;
// no allocation in a steady frame. With RACE_FRAME_SHOTS=DIR it also saves a few of
// the measured frames there as PNGs, the same pictures every run, to compare the drawing.

#include "support/allocation_counter.h"
#include "support/game_rig.h"
#include "support/timings.h"

#include "platform/device/screen_capture.h"
#include "platform/render/sdl/renderer.h"
#include "platform/ui/sdl/canvas_renderer.h"
#include "platform/window/presenter.h"
#include "platform/window/window.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kMidRace = 30; // game seconds: the cars are racing among the items
constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 600;
constexpr std::array<int, 3> kShotFrames = {0, 300, 599};

// Notes when the frame's drawing reaches it, so the systems between two marks can be timed
// and their allocations counted.
struct Mark : engine::System {
    std::chrono::steady_clock::time_point at;
    long allocations = 0;
    void OnDraw(float) override {
        at = std::chrono::steady_clock::now();
        allocations = bench::Allocations();
    }
};

// The window's drawing systems on the rig's engine, as the game attaches them, with marks
// between them that split each frame's drawing into world, UI and present.
class Drawing {
public:
    Drawing(bench::GameRig& rig, engine::Window& window)
        : renderer(rig.engine, window.renderer()), engine_(rig.engine),
          canvas_(rig.ui, window.renderer()), presenter_(window, capture_) {
        rig.engine.drawsFrames = true; // its particles and turning coins are drawn too
        for (engine::System* system : Systems()) {
            engine_.AddSystem(*system);
        }
    }
    ~Drawing() {
        for (engine::System* system : Systems()) {
            engine_.RemoveSystem(*system);
        }
    }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    void Capture(std::filesystem::path path) { capture_.Request(std::move(path)); }

    // Adds the last frame's parts to the totals.
    void Split() {
        world += marks_[1].at - marks_[0].at;
        ui += marks_[2].at - marks_[1].at;
        present += marks_[3].at - marks_[2].at;
        drawAllocations += marks_[3].allocations - marks_[0].allocations;
    }

    engine::Renderer renderer;
    std::chrono::duration<double> world{};
    std::chrono::duration<double> ui{};
    std::chrono::duration<double> present{};
    long drawAllocations = 0; // made by the drawing systems

private:
    std::array<engine::System*, 7> Systems() {
        return {&marks_[0], &renderer, &marks_[1], &canvas_, &marks_[2], &presenter_, &marks_[3]};
    }

    engine::Engine& engine_;
    engine::CanvasRenderer canvas_;
    engine::ScreenCapture capture_;
    engine::Presenter presenter_;
    std::array<Mark, 4> marks_;
};

// CPU seconds of the calling thread, or of the whole process.
double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double MeanMilliseconds(std::chrono::duration<double> total, size_t frames) {
    return total.count() * bench::kMillisecondsPerSecond / static_cast<double>(frames);
}

std::unique_ptr<engine::Window> OpenWindow(benchmark::State& state, const char* driver) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display: run under xvfb-run");
        return nullptr;
    }
    setenv("SDL_RENDER_DRIVER", driver, 1);
    std::string error;
    // No vsync: the frame's own cost is measured, not the wait for the display.
    auto window = engine::Window::Open({"Race frame bench", kWidth, kHeight, false, driver}, error);
    if (window == nullptr || window->RendererName() != driver) {
        state.SkipWithError(std::string("no renderer ").append(driver).c_str());
        return nullptr;
    }
    return window;
}

// Asks for a capture when frame `index` is one of the shot frames and a folder is given.
void MaybeCapture(Drawing& drawing, const char* driver, int index) {
    const char* folder = std::getenv("RACE_FRAME_SHOTS");
    if (folder == nullptr ||
        std::find(kShotFrames.begin(), kShotFrames.end(), index) == kShotFrames.end()) {
        return;
    }
    drawing.Capture(std::filesystem::path(folder) /
                    (std::string(driver) + "-" + std::to_string(index) + ".png"));
}

void RaceFrame(benchmark::State& state, const char* driver) {
    const auto window = OpenWindow(state, driver);
    if (window == nullptr) {
        return;
    }
    bench::GameRig rig;
    const GameManager& manager = rig.OpenRace();
    while (rig.engine.time().time < kMidRace) {
        rig.Frame(); // undrawn: the race plays the same, only sooner
    }
    Drawing drawing(rig, *window);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        rig.Frame(); // fills the caches of shapes, textures and glyphs
    }
    bench::Timings frames(kMeasuredFrames);
    const long before = bench::Allocations();
    const double threadBefore = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double processBefore = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    int allocatingFrames = 0; // a race event (a hit, a burst, an item in view) or a steady leak
    for (auto _ : state) {
        for (int i = 0; i < kMeasuredFrames && !manager.Finished; ++i) {
            MaybeCapture(drawing, driver, i);
            const long frameStart = bench::Allocations();
            frames.Time([&] { rig.Frame(); });
            drawing.Split();
            allocatingFrames += bench::Allocations() != frameStart ? 1 : 0;
        }
    }
    const long allocations = bench::Allocations() - before;
    const auto perFrame = [&](double seconds) {
        return seconds * bench::kMillisecondsPerSecond / static_cast<double>(frames.count());
    };
    state.counters["main_thread_cpu_ms"] =
        perFrame(CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadBefore);
    state.counters["process_cpu_ms"] =
        perFrame(CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore);
    state.counters["allocating_frames"] = allocatingFrames;
    state.counters["frames"] = static_cast<double>(frames.count());
    state.counters["median_ms"] = frames.Percentile(0.5) * bench::kMillisecondsPerSecond;
    state.counters["p99_ms"] = frames.Percentile(0.99) * bench::kMillisecondsPerSecond;
    state.counters["longest_ms"] = frames.Percentile(1) * bench::kMillisecondsPerSecond;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames.count());
    state.counters["draw_allocs_per_frame"] =
        static_cast<double>(drawing.drawAllocations) / static_cast<double>(frames.count());
    state.counters["world_ms"] = MeanMilliseconds(drawing.world, frames.count());
    state.counters["ui_ms"] = MeanMilliseconds(drawing.ui, frames.count());
    state.counters["present_ms"] = MeanMilliseconds(drawing.present, frames.count());
    state.counters["drawn"] = drawing.renderer.drawnItems();
    state.counters["triangles"] = drawing.renderer.triangles();
}
BENCHMARK_CAPTURE(RaceFrame, software, "software")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RaceFrame, opengl, "opengl")->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
