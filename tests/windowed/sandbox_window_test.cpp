// The game's real window, renderer and event pump under Xvfb: a pedal pressed by an SDL mouse
// event drives the sandbox car, and screen captures show the picture changing.

#include "app/backends.h"
#include "app/options.h"
#include "scenes/game_content.h"
#include "state/scene_names.h"

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/window/window.h"

#include "support/headless.h"
#include "window_capture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Driver {
    const char* name;
    bool required; // the software renderer always exists; GL needs Mesa under Xvfb
};

class SandboxWindowTest : public ::testing::TestWithParam<Driver> {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no display: run under xvfb-run";
        }
        setenv("SDL_RENDER_DRIVER", GetParam().name, 1);
        folder = fs::temp_directory_path() /
                 ("velmora-window-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::create_directories(folder);
        backends = std::make_unique<app::Backends>(h.engine, app::Options{});
        std::string error;
        if (!backends->OpenWindowed(folder, error) ||
            backends->window()->RendererName() != GetParam().name) {
            if (GetParam().required) {
                FAIL() << "no " << GetParam().name << " window: " << error;
            }
            GTEST_SKIP() << "no " << GetParam().name << " renderer here";
        }
        backends->Attach();
        scenes::RegisterGameContent(h.engine);
        h.engine.scenes().LoadScene(scene_names::SandboxRender);
        h.Frames(3);
    }
    void TearDown() override {
        backends.reset();
        fs::remove_all(folder);
    }

    void Mouse(Uint32 type, engine::Vec2 at) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<Sint32>(at.x);
        event.button.y = static_cast<Sint32>(at.y);
        event.button.windowID = SDL_GetWindowID(backends->window()->handle());
        SDL_PushEvent(&event);
    }
    engine::RgbImage Capture(const std::string& name) {
        return CaptureFrame(*backends, h, folder / name);
    }
    float CarX() { return h.engine.Find("Demo Car")->Position().x; }
    engine::Button& Control(const char* name) {
        return *h.engine.Find(name)->GetComponent<engine::Button>();
    }

    testing_support::HeadlessEngine h;
    std::unique_ptr<app::Backends> backends;
    fs::path folder;
};

int DistinctColours(const engine::RgbImage& image) {
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 2 < image.pixels.size(); i += 3 * 7) {
        colours.insert(image.pixels[i] << 16 | image.pixels[i + 1] << 8 | image.pixels[i + 2]);
    }
    return static_cast<int>(colours.size());
}

double ChangedFraction(const engine::RgbImage& a, const engine::RgbImage& b) {
    if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) {
        return 0;
    }
    size_t changed = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 3) {
        changed += a.pixels[i] != b.pixels[i] || a.pixels[i + 1] != b.pixels[i + 1] ||
                   a.pixels[i + 2] != b.pixels[i + 2];
    }
    return static_cast<double>(changed) / static_cast<double>(a.pixels.size() / 3);
}

TEST_P(SandboxWindowTest, AMouseHeldOnTheGasPedalDrivesTheCarAndThePictureMoves) {
    engine::Vec2 gas;
    ASSERT_TRUE(backends->ui().CentreOf("Gas", gas));
    const float startX = CarX();
    const engine::RgbImage still = Capture("still.png");
    EXPECT_EQ(still.width, 1280);
    EXPECT_EQ(still.height, 720);
    EXPECT_GT(DistinctColours(still), 100) << "a blank or flat picture";

    Mouse(SDL_MOUSEBUTTONDOWN, gas);
    h.RunRealSeconds(3);
    EXPECT_TRUE(Control("Gas").isPressed());
    const engine::RgbImage driving = Capture("driving.png");
    EXPECT_GT(CarX() - startX, 20) << "three seconds of gas";
    EXPECT_GT(ChangedFraction(still, driving), 0.3);

    Mouse(SDL_MOUSEBUTTONUP, gas + engine::Vec2{-300, -300}); // lifted after sliding off
    h.Frames(1);
    EXPECT_FALSE(Control("Gas").isPressed());
}

TEST_P(SandboxWindowTest, LosingFocusPausesLikeThePauseButton) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    event.window.windowID = SDL_GetWindowID(backends->window()->handle());
    SDL_PushEvent(&event);
    h.Frames(1);
    EXPECT_EQ(h.engine.time().timeScale, 0);
    EXPECT_NE(h.engine.Find("Pause Menu"), nullptr);
    const float x = CarX();
    h.RunRealSeconds(1);
    EXPECT_EQ(CarX(), x);
}

TEST_P(SandboxWindowTest, F12SavesACaptureInTheGamesFolderOfItsTitledWindow) {
    EXPECT_STREQ(SDL_GetWindowTitle(backends->window()->handle()), "Velmora Racing");
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_F12;
    event.key.windowID = SDL_GetWindowID(backends->window()->handle());
    SDL_PushEvent(&event);
    h.Frames(2);
    ASSERT_TRUE(fs::is_directory(folder / "Velmora"));
    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(folder / "Velmora")) {
        saved.push_back(entry.path());
    }
    ASSERT_EQ(saved.size(), 1u);
    const std::string name = saved[0].filename().string();
    EXPECT_TRUE(name.starts_with("TempImages") && name.ends_with(".png")) << name;
    const auto image = engine::ReadPng(saved[0]);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 1280);
}

// Fraction of the pixels of `small` that look like the same place in `big`, `ratio` times its
// size.
double Alike(const engine::RgbImage& big, const engine::RgbImage& small, int ratio) {
    constexpr int kStep = 3;
    constexpr int kNear = 48; // of 255, in every channel
    int alike = 0, samples = 0;
    for (int y = 0; y < small.height; y += kStep) {
        for (int x = 0; x < small.width; x += kStep) {
            const uint8_t* a = small.At(x, y);
            const uint8_t* b = big.At(ratio * x, ratio * y);
            int distance = 0;
            for (int c = 0; c < 3; ++c) {
                distance = std::max(distance, std::abs(a[c] - b[c]));
            }
            alike += distance <= kNear ? 1 : 0;
            ++samples;
        }
    }
    return static_cast<double>(alike) / samples;
}

// What is kept as pictures at its size in pixels (the HUD's controls, the sun) must be drawn
// again at its new size when the window changes: the picture is the same, at half the size.
TEST_P(SandboxWindowTest, AfterAResizeThePictureIsTheSameAtTheNewSize) {
    constexpr int kSteadyFrames = 20; // long enough for cached pictures to be made
    h.Frames(kSteadyFrames);
    const engine::RgbImage full = Capture("full.png");
    SDL_SetWindowSize(backends->window()->handle(), full.width / 2, full.height / 2);
    h.Frames(kSteadyFrames);
    const engine::RgbImage half = Capture("half.png");
    ASSERT_EQ(half.width, full.width / 2);
    ASSERT_EQ(half.height, full.height / 2);
    EXPECT_GT(Alike(full, half, 2), 0.97);
}

// A lost device or reset render targets takes the kept pictures and text lines with them:
// they are drawn directly, then kept again, and the picture stays the same throughout.
TEST_P(SandboxWindowTest, AfterTheRendererLosesItsTexturesThePictureIsTheSame) {
    constexpr int kSteadyFrames = 40; // pictures and text lines are kept by then
    h.Frames(kSteadyFrames);
    const engine::RgbImage before = Capture("before.png");
    SDL_Event reset{};
    reset.type = SDL_RENDER_TARGETS_RESET;
    SDL_PushEvent(&reset);
    const engine::RgbImage redrawn = Capture("redrawn.png");
    h.Frames(kSteadyFrames);
    const engine::RgbImage kept = Capture("kept.png");
    EXPECT_GT(Alike(before, redrawn, 1), 0.97);
    EXPECT_GT(Alike(before, kept, 1), 0.97);
}

INSTANTIATE_TEST_SUITE_P(Renderers, SandboxWindowTest,
                         ::testing::Values(Driver{"software", true}, Driver{"opengl", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
