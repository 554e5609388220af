// Frame time of a race-sized scene drawn by the real SDL renderers (run it under Xvfb, or on a
// desktop): three cars, terrain, 100 items and a HUD at 1280×720, software and OpenGL; and the
// allocations a steady frame makes (target: none).

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/sdl/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/sdl/canvas_renderer.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/window/window.h"

#include <benchmark/benchmark.h>

#include "support/allocation_counter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using engine::Color;
using engine::SceneObject;
using engine::SpriteShape;
using engine::Vec2;

// Measures how long a fixed, race-like scene takes to draw and present through a named SDL
// renderer. World and Hud fill the scene while it loads, and Hud hands back one text that the
// timed loop alters on each frame. Frame opens the window, attaches the UI and drawing systems,
// warms them up, then times update, drawing and present together. The timings are sorted
// afterwards for the median and p99, and an allocation count taken around the loop gives the
// average per frame.
constexpr int kCars = 3;
constexpr int kItems = 100;
constexpr int kWarmUpFrames = 30;

// The sprite is shared: World gives one body to the three cars, one wheel sprite to their six
// wheels and one coin sprite to the 100 items, while each terrain chunk gets its own.
std::shared_ptr<engine::Sprite> Shapes(std::vector<SpriteShape> shapes) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->shapes = std::move(shapes);
    return sprite;
}

SpriteShape Circle(float radius, Color fill, int spokes = 0) {
    SpriteShape s;
    s.kind = engine::ShapeKind::Circle;
    s.radius = radius;
    s.fill = fill;
    s.outline = {20, 20, 20, 255};
    s.spokes = spokes;
    return s;
}

SpriteShape Outline(std::vector<Vec2> points, Color fill) {
    SpriteShape s;
    s.kind = engine::ShapeKind::Polygon;
    s.points = std::move(points);
    s.fill = fill;
    s.outline = {20, 20, 20, 255};
    return s;
}

void World(engine::Scene& scene) {
    SceneObject& eye = scene.CreateObject("Camera");
    eye.tag = engine::kMainCameraTag;
    eye.localPosition = {10, 2, -15};
    eye.AddComponent<engine::Camera>();
    for (int chunk = 0; chunk < 6; ++chunk) {
        // The outline runs up the right side, back along the surface from x = 20 to 0, and ends at
        // the lower left corner. Steps of 0.5 are exact in binary, so the loop does reach 0: 41
        // surface points, 44 in all.
        std::vector<Vec2> ground{{20, -20}, {20, 0}};
        for (float x = 20; x >= 0; x -= 0.5f) {
            // The chunk's offset goes into the sine so that neighbours meet without a gap: chunk 0
            // at x = 20 and chunk 1 at x = 0 both give sin(4) * 1.5, about -1.14.
            ground.push_back({x, std::sin((x + chunk * 20.0f) * 0.2f) * 1.5f});
        }
        ground.push_back({0, -20});
        SceneObject& o = scene.CreateObject("Terrain");
        o.localPosition = {chunk * 20.0f - 20, -2, 0};
        o.AddComponent<engine::SpriteRenderer>().sprite =
            Shapes({Outline(ground, {120, 90, 60, 255})});
    }
    const auto body = Shapes({Outline({{-1.9f, -0.35f},
                                       {1.9f, -0.35f},
                                       {2, 0.1f},
                                       {0.6f, 0.45f},
                                       {0.1f, 1},
                                       {-1, 1},
                                       {-1.9f, 0.35f}},
                                      {220, 50, 50, 255})});
    const auto wheel =
        Shapes({Circle(0.55f, {30, 30, 30, 255}), Circle(0.3f, {190, 190, 200, 255}, 5)});
    for (int c = 0; c < kCars; ++c) {
        SceneObject& car = scene.CreateObject("Car");
        car.localPosition = {4.0f + 7 * c, 0, 0};
        car.AddComponent<engine::SpriteRenderer>().sprite = body;
        for (float axle : {-1.2f, 1.3f}) {
            // Wheels are children of the car, so their positions are relative to it: the car at x
            // = 4 has wheels at 2.8 and 5.3.
            SceneObject& w = car.AddChild("Wheel");
            w.localPosition = {axle, -0.45f, 0};
            w.AddComponent<engine::SpriteRenderer>().sprite = wheel;
        }
    }
    const auto coin =
        Shapes({Circle(0.5f, {255, 200, 30, 255}), Circle(0.32f, {255, 220, 90, 255})});
    for (int i = 0; i < kItems; ++i) {
        SceneObject& o = scene.CreateObject("Coin");
        // Rows of 30, spaced 1.2 apart and stacked one unit higher each time. Item 29 ends the
        // first row at x = 29.8; item 99 is in column 9 of the fourth row, at (5.8, 4.5).
        o.localPosition = {-5 + 1.2f * static_cast<float>(i % 30),
                           1.5f + static_cast<float>(i / 30), 0};
        o.AddComponent<engine::SpriteRenderer>().sprite = coin;
    }
}

// Returns a pointer to a text that belongs to the scene's panel, so it must not be used once that
// scene is gone.
engine::Text* Hud(engine::Scene& scene) {
    SceneObject& canvas = scene.CreateObject("HUD");
    canvas.AddComponent<engine::Canvas>();
    engine::Text* changing = nullptr;
    for (int i = 0; i < 6; ++i) {
        SceneObject& panel = canvas.AddChild("Panel");
        auto& rect = panel.AddComponent<engine::RectTransform>();
        // Panels spread from left to right in steps of 0.2, even ones at y = 0 and odd ones at y =
        // 1. The pivot repeats the anchor, so panels at the edges extend inwards.
        rect.anchorMin = rect.anchorMax = {static_cast<float>(i) / 5, i % 2 ? 1.0f : 0.0f};
        rect.pivot = rect.anchorMin;
        rect.sizeDelta = {180, 90};
        auto& image = panel.AddComponent<engine::Image>();
        image.color = {20, 24, 32, 190};
        image.cornerRadius = 20;
        // The first two panels cover partial fills, a horizontal one and a radial one, each at
        // 60%; the other four keep the default image type.
        if (i < 2) {
            image.type = engine::ImageType::Filled;
            image.fillMethod =
                i == 0 ? engine::FillMethod::Horizontal : engine::FillMethod::Radial360;
            image.fillAmount = 0.6f;
        }
        if (i < 3) {
            auto& text = panel.AddComponent<engine::Text>();
            text.text = "123";
            // Overwritten on each pass, so the third panel's text is the one returned.
            changing = &text;
        }
    }
    return changing;
}

void Frame(benchmark::State& state, const char* driver) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    // SDL reads this variable when it chooses a renderer, so it has to be set before the window
    // opens.
    setenv("SDL_RENDER_DRIVER", driver, 1);
    std::string error;
    auto window = engine::Window::Open({"Render bench", 1280, 720, false, driver}, error);
    // A window that opened with another renderer is refused too, or its times would be reported
    // under the wrong driver's name.
    if (window == nullptr || window->RendererName() != driver) {
        state.SkipWithError(("no renderer " + std::string(driver)).c_str());
        return;
    }
    engine::Engine engine;
    engine::UiSystem ui(engine);
    engine::Renderer renderer(engine, window->renderer());
    engine::CanvasRenderer canvas(ui, window->renderer());
    // The world's renderer is added before the canvas renderer so that the HUD is drawn over the
    // world.
    engine.AddSystem(ui);
    engine.AddSystem(renderer);
    engine.AddSystem(canvas);
    engine::Text* speed = nullptr;
    // The scene builder writes the text's address into the local variable by reference; it has to
    // have run before the timed loop dereferences it.
    engine.scenes().Add("Bench", [&speed](engine::Scene& scene) {
        World(scene);
        speed = Hud(scene);
    });
    engine.scenes().LoadScene("Bench");
    for (int i = 0; i < kWarmUpFrames; ++i) {
        engine.Frame(1.0 / 60);
        SDL_RenderPresent(window->renderer());
    }
    std::vector<double> frames;
    // Room for 100,000 timings up front, so that push_back does not allocate within the counted
    // loop and show up as an allocation of the frame.
    frames.reserve(100000);
    const long before = bench::Allocations();
    int64_t count = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Replaces one character in place, so the string keeps its length and needs no new memory:
        // frame 0 shows "023", frame 7 "723", frame 10 "023" again.
        speed->text[0] = static_cast<char>('0' + count % 10); // a read-out that changes
        engine.Frame(1.0 / 60);
        // Presenting is not part of engine.Frame here, so it is called separately and kept inside
        // the timed span.
        SDL_RenderPresent(window->renderer());
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        ++count;
    }
    const long allocations = bench::Allocations() - before;
    std::sort(frames.begin(), frames.end());
    // Indexes into the sorted times: with 200 frames the median is entry 100 and p99 is entry 198,
    // the second longest.
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(count);
    state.counters["drawn"] = renderer.drawnItems();
    state.counters["triangles"] = renderer.triangles();
}

// The library may call Frame several times with growing iteration counts until a run lasts 3
// seconds; each call opens a new window and builds and warms up the scene again.
BENCHMARK_CAPTURE(Frame, software, "software")->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(Frame, opengl, "opengl")->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace
