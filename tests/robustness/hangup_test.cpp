// A headless run without a data directory of its own, ended by a signal: its temporary
// directory goes with it, and the exit status says which signal ended it.

#include "game_process.h"
#include "support/settings_fixture.h"

#include <signal.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

using testing_support::GameLaunch;
using testing_support::GameRun;
using testing_support::kSignalExitBase;
using testing_support::RunGame;

using HangupTest = SettingsFixture;

TEST_F(HangupTest, EndingSignalsLeaveNoTemporaryDirectoryBehind) {
    for (const int signal : {SIGHUP, SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const fs::path temporary = Directory() / ("tmp-" + std::to_string(signal));
        fs::create_directory(temporary);
        GameLaunch launch; // no VELMORA_DATA_DIR
        launch.files = Directory();
        launch.environment = {{"TMPDIR", temporary.string()}};
        launch.signal = signal;
        const GameRun run =
            RunGame(launch, "print scene\nwait 3600\n", [](const auto&) { return true; });
        EXPECT_TRUE(run.killed);
        EXPECT_EQ(run.exitCode, kSignalExitBase + signal) << run.log;
        EXPECT_TRUE(fs::is_empty(temporary)) << fs::directory_iterator(temporary)->path();
    }
}

} // namespace
