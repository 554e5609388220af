// The windowed game where nothing can be shown. With no display it refuses to start rather
// than run invisibly on a driver that draws into memory; asked for such a driver by name, it
// runs, and its frames wait as a display's would rather than spin.

#include "game_process.h"
#include "support/settings_fixture.h"

#include <string>

namespace {

using testing_support::GameLaunch;
using testing_support::GameRun;
using testing_support::kCannotStartExitCode;
using testing_support::RunGame;

constexpr int kFrames = 120;
// No display refreshes faster than this.
constexpr double kFastestRefreshSeconds = 1.0 / 360.0;

class DisplayTest : public SettingsFixture {
protected:
    GameLaunch Windowed(const char* videoDriver) const {
        GameLaunch launch(Directory());
        launch.headless = false;
        launch.arguments = {"--scene", "Main_Page"};
        launch.environment = {
            {"DISPLAY", std::nullopt},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"SDL_VIDEODRIVER", videoDriver ? std::optional(videoDriver) : std::nullopt},
            // The video drivers' own libraries keep memory to the end.
            {"ASAN_OPTIONS", "detect_leaks=0"}};
        return launch;
    }
};

TEST_F(DisplayTest, WithoutADisplayTheGameRefusesToStart) {
    const GameRun run = RunGame(Windowed(nullptr), "print scene\n");
    EXPECT_EQ(run.exitCode, kCannotStartExitCode);
    EXPECT_TRUE(run.lines.empty());
    EXPECT_NE(run.log.find("velmora-racing: cannot open a window (no display"), std::string::npos)
        << run.log;
}

TEST_F(DisplayTest, AnInvisibleDriverAskedForRunsWithoutSpinning) {
    for (const char* driver : {"dummy", "offscreen"}) {
        SCOPED_TRACE(driver);
        const GameRun run = RunGame(
            Windowed(driver), "print time\nframes " + std::to_string(kFrames) + "\nprint time\n");
        EXPECT_EQ(run.exitCode, 0) << run.log;
        ASSERT_EQ(run.lines.size(), 2u) << run.log;
        const auto seconds = [](const std::string& line) { return std::stod(line.substr(7)); };
        EXPECT_GE(seconds(run.lines[1]) - seconds(run.lines[0]), kFrames * kFastestRefreshSeconds);
    }
}

} // namespace
