// The game on a nearly full disk: with 256 KB free the longest race of track 1 is kept, every
// coin and the win, although each of its writes passes through the store's log first.

#include "game_process.h"
#include "support/settings_fixture.h"
#include "support/small_disk.h"

#include "state/keys.h"

#include <string>

namespace {

using testing_support::GameLaunch;
using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::SmallDisk;

constexpr size_t kDiskBytes = 1024 * 1024;
constexpr size_t kFreeBytes = 256 * 1024;

constexpr int32_t kLastLevel = keys::LevelCount - 1;
// Level 8 (64 coins, each a write) is won within 80 s of game; its win opens track 2.
const std::string kRace = "scene Track1\n"
                          "autopilot on\n"
                          "wait 85\n"
                          "print object YouWin active\n"
                          "print pref Coins int\n"
                          "print pref UnlockTracklock2 int\n";

class SmallDiskTest : public SettingsFixture {
protected:
    SmallDisk disk_{Directory() / "disk", kDiskBytes};
};

TEST_F(SmallDiskTest, AWholeRaceIsKeptWith256KilobytesFree) {
    VELMORA_NEED_SMALL_DISK(disk_);
    {
        engine::Settings chosen(disk_.folder() / "settings.db");
        chosen.SetInt(keys::currentTrack, 1);
        chosen.SetInt(keys::SelectedLevel, kLastLevel);
        chosen.SetInt(keys::MapUnlockedLevels(1), kLastLevel);
    }
    disk_.FillUntilFree(kFreeBytes);
    GameLaunch launch(disk_.folder());
    launch.files = Directory(); // the script and the log take none of the free room
    const GameRun run = RunGame(launch, kRace);
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;

    engine::Settings kept(disk_.folder() / "settings.db");
    const int32_t coins = kept.GetInt(keys::Coins);
    EXPECT_GT(coins, 0);
    EXPECT_EQ(testing_support::Joined(run.lines),
              "YouWin.active = true\nCoins = " + std::to_string(coins) +
                  "\nUnlockTracklock2 = 1\n");
    EXPECT_EQ(kept.GetInt(keys::UnlockTrack(keys::TrackLockName(2))), keys::Yes);
}

} // namespace
