// The game looks for game pads only once its first frame is on the screen: the search need
// not hold up the first picture.

#include "app/backends.h"
#include "app/options.h"

#include "support/headless.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace {

TEST(ControllersStartWindowTest, TheControllersStartWhenTheFirstFrameEnds) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display: run under xvfb-run";
    }
    setenv("SDL_RENDER_DRIVER", "software", 1);
    testing_support::HeadlessEngine h;
    app::Backends backends(h.engine, app::Options{});
    std::string error;
    ASSERT_TRUE(backends.OpenWindowed(std::filesystem::temp_directory_path(), error)) << error;
    backends.Attach();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u) << "not before the first frame";
    h.Frames(1);
    EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
}

} // namespace
