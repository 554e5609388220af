// Left to choose, the window takes SDL's software renderer over a GL driver that draws on the
// CPU, which spends several times its CPU on the same frames; a driver asked for by name is kept.

#include "platform/window/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool OnTheCpu(std::string_view glRenderer) {
    for (const char* cpu : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"}) {
        if (glRenderer.find(cpu) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// What GL's own renderer string says, from a window that asked for OpenGL; empty without one.
std::string GlRendererHere() {
    std::string error;
    const auto window = engine::Window::Open({"probe", 320, 200, false, "opengl"}, error);
    if (window == nullptr || window->RendererName() != "opengl") {
        return "";
    }
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(0x1F01) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

TEST(RendererChoiceTest, AGlDriverOnTheCpuGivesWayToTheSoftwareRendererUnlessNamed) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display: run under xvfb-run";
    }
    unsetenv("SDL_RENDER_DRIVER");
    const std::string gl = GlRendererHere();
    if (gl.empty()) {
        GTEST_SKIP() << "no OpenGL here";
    }
    std::string error;
    {
        const auto chosen = engine::Window::Open({"chosen", 320, 200, false, ""}, error);
        ASSERT_NE(chosen, nullptr) << error;
        EXPECT_EQ(chosen->RendererName() == "software", OnTheCpu(gl)) << gl;
    }
    const auto named = engine::Window::Open({"named", 320, 200, false, "opengl"}, error);
    ASSERT_NE(named, nullptr) << error;
    EXPECT_EQ(named->RendererName(), "opengl") << "asked for by name";
}

} // namespace
