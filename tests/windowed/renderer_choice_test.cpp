// Left to choose, the window takes SDL's software renderer over a GL driver that draws on the
// CPU, which spends several times its CPU on the same frames; a driver asked for by name is kept.

#include "platform/window/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// GL's own name for its driver, from a window that asked for OpenGL; empty without one.
std::string GlDriverHere() {
    std::string error;
    const auto window = engine::Window::Open({"probe", 320, 200, false, "opengl"}, error);
    return window != nullptr && window->RendererName() == "opengl" ? engine::CurrentGlDriver() : "";
}

TEST(RendererChoiceTest, AGlDriverOnTheCpuGivesWayToTheSoftwareRendererUnlessNamed) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display: run under xvfb-run";
    }
    unsetenv("SDL_RENDER_DRIVER");
    const std::string gl = GlDriverHere();
    if (gl.empty()) {
        GTEST_SKIP() << "no OpenGL here";
    }
    std::string error;
    {
        const auto chosen = engine::Window::Open({"chosen", 320, 200, false, ""}, error);
        ASSERT_NE(chosen, nullptr) << error;
        EXPECT_EQ(chosen->RendererName() == "software", engine::IsCpuGlDriver(gl)) << gl;
    }
    const auto named = engine::Window::Open({"named", 320, 200, false, "opengl"}, error);
    ASSERT_NE(named, nullptr) << error;
    EXPECT_EQ(named->RendererName(), "opengl") << "asked for by name";
}

// Without a graphics device the window takes the software renderer without trying a GL driver:
// none is loaded into the game.
TEST(RendererChoiceTest, WithoutAGraphicsDeviceNoGlDriverIsLoaded) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display: run under xvfb-run";
    }
    if (engine::HasGraphicsDevice()) {
        GTEST_SKIP() << "this machine has a graphics device";
    }
    unsetenv("SDL_RENDER_DRIVER");
    std::string error;
    const auto window = engine::Window::Open({"no device", 320, 200, false, ""}, error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_EQ(window->RendererName(), "software");
    std::ifstream maps("/proc/self/maps");
    const std::string mapped((std::istreambuf_iterator<char>(maps)),
                             std::istreambuf_iterator<char>());
    EXPECT_EQ(mapped.find("libGLX"), std::string::npos) << "a GL driver was loaded";
}

} // namespace
