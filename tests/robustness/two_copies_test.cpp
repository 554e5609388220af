// Two copies of the game on one data directory. The second says so and exits without touching
// the store, for as long as the first runs; the first's lock goes with it however it ends, a
// kill included. A reward paid into the store by another writer while the game races adds to
// the race's coins instead of being written over.

#include "game_process.h"
#include "support/settings_fixture.h"

#include "state/keys.h"
#include "state/wallet.h"

#include <string>

namespace {

using testing_support::GameLaunch;
using testing_support::GameRun;
using testing_support::kCannotStartExitCode;
using testing_support::RunGame;

constexpr int32_t kReward = 5000;

// Level 1 is won within 45 s of game; the win panel shows 3 s after the finish.
const std::string kRace = "scene Track1\n"
                          "print scene\n"
                          "autopilot on\n"
                          "wait 50\n"
                          "print pref Coins int\n";

class TwoCopiesTest : public SettingsFixture {
protected:
    GameLaunch Launch(const std::string& name) const {
        GameLaunch launch(Directory());
        launch.name = name;
        return launch;
    }
};

TEST_F(TwoCopiesTest, TheSecondCopySaysSoAndLeavesTheStoreAlone) {
    GameRun second;
    const GameRun first = RunGame(Launch("first"), "print scene\nwait 3600\n", [&](const auto&) {
        second = RunGame(Launch("second"), "set pref Coins int 5000\n");
        return true;
    });
    EXPECT_TRUE(first.killed);
    EXPECT_EQ(second.exitCode, kCannotStartExitCode);
    EXPECT_TRUE(second.lines.empty());
    EXPECT_NE(second.log.find("another copy of the game is running on " + Directory().string()),
              std::string::npos)
        << second.log;

    const GameRun third = RunGame(Launch("third"), "print pref Coins int\n");
    EXPECT_EQ(third.exitCode, 0) << third.log;
    EXPECT_EQ(testing_support::Joined(third.lines), "Coins = 0\n");
}

TEST_F(TwoCopiesTest, ARewardPaidDuringARaceAddsToItsCoins) {
    const auto alone = Directory() / "alone";
    std::filesystem::create_directory(alone);
    const GameRun reference = RunGame(alone, kRace);
    ASSERT_EQ(reference.lines.size(), 2u) << reference.log;
    const std::string raceCoins = reference.lines[1];

    // Paid once the first frame is over, long before the first coin of the race.
    const GameRun run = RunGame(Launch("race"), kRace, [&](const auto& lines) {
        if (lines.size() == 1) {
            Wallet(Store()).Credit(kReward);
            Close();
        }
        return false;
    });
    EXPECT_EQ(run.exitCode, 0) << run.log;
    const int32_t stored = Reopen().GetInt(keys::Coins);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[1], "Coins = " + std::to_string(stored));
    EXPECT_EQ(raceCoins, "Coins = " + std::to_string(stored - kReward));
}

} // namespace
