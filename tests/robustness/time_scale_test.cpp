// A time scale no game needs: the script is refused at its line before anything runs, where
// the game once looped for ever in its fixed steps, deaf to SIGTERM.

#include "game_process.h"
#include "support/settings_fixture.h"

#include <string>

namespace {

using testing_support::kScriptErrorExitCode;
using testing_support::RunGame;

using TimeScaleTest = SettingsFixture;

TEST_F(TimeScaleTest, AnAbsurdTimeScaleIsRefusedAtItsLine) {
    for (const char* scale : {"1e9", "1e30"}) {
        SCOPED_TRACE(scale);
        // A printed line would mean the script ran: the game is stopped there.
        const auto run =
            RunGame(Directory(), std::string("print scene\ntimescale ") + scale + "\nwait 1\n",
                    [](const auto&) { return true; });
        EXPECT_FALSE(run.killed);
        EXPECT_EQ(run.exitCode, kScriptErrorExitCode);
        EXPECT_NE(run.log.find((Directory() / "run.script").string() + ":2: timescale: \"" + scale +
                               "\" is not a time scale"),
                  std::string::npos)
            << run.log;
    }
}

} // namespace
