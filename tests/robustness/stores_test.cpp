// The game on stores it did not leave as they were: one on a read-only disk, and one deleted
// while a race runs.

#include "game_process.h"
#include "support/settings_fixture.h"
#include "support/small_disk.h"

#include "state/keys.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

using testing_support::GameLaunch;
using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::SmallDisk;

constexpr size_t kDiskBytes = 1024 * 1024;
constexpr int32_t kStoredCoins = 4200;

// Level 1 is won within 45 s of game; the win panel shows 3 s after the finish.
const std::string kRace = "scene Track1\n"
                          "print pref Coins int\n"
                          "autopilot on\n"
                          "wait 50\n"
                          "print object YouWin active\n"
                          "print pref Coins int\n"
                          "print pref Map1UnlockedLevels int\n";

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The number a "KEY = VALUE" line prints.
int32_t Printed(const std::string& line) {
    return std::stoi(line.substr(line.find('=') + 1));
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

class StoresTest : public SettingsFixture {
protected:
    static void Fill(engine::Settings& settings) {
        settings.SetInt(keys::currentTrack, 1);
        settings.SetInt(keys::Coins, kStoredCoins);
    }
};

// The race goes on with what the store holds and wins as usual; the store is left as it was.
TEST_F(StoresTest, AReadOnlyStoreShowsItsProgressAndSaysOnceNothingIsSaved) {
    SmallDisk disk(Directory() / "disk", kDiskBytes);
    VELMORA_NEED_SMALL_DISK(disk);
    const fs::path file = disk.folder() / "settings.db";
    {
        engine::Settings settings(file);
        Fill(settings);
    }
    const std::string before = Bytes(file);
    ASSERT_TRUE(disk.MakeReadOnly());

    GameLaunch launch(disk.folder());
    launch.files = Directory();
    const GameRun run = RunGame(launch, kRace);
    EXPECT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.lines.size(), 4u) << run.log;
    EXPECT_EQ(run.lines[0], "Coins = 4200");
    EXPECT_EQ(run.lines[1], "YouWin.active = true");
    EXPECT_GT(Printed(run.lines[2]), kStoredCoins) << "the race's coins count for the run";
    EXPECT_EQ(run.lines[3], "Map1UnlockedLevels = 1");
    EXPECT_EQ(Count(run.log, "nothing of this run will be saved"), 1u) << run.log;
    EXPECT_NE(run.log.find("The settings store " + file.string() + " is read-only"),
              std::string::npos)
        << run.log;
    EXPECT_TRUE(Bytes(file) == before);
}

// Every value of the run reaches a fresh store: the ones from before the deletion, the coins
// of the race and its win.
TEST_F(StoresTest, AStoreDeletedDuringARaceIsWrittenAgainWithTheRunsValues) {
    Fill(Store());
    Close();
    const GameRun run = RunGame(Directory(), kRace, [&](const auto& lines) {
        if (lines.size() == 1) {
            for (const char* side : {"", "-wal", "-shm"}) {
                fs::remove(StoreFile().string() + side);
            }
        }
        return false;
    });
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("was removed while in use; a fresh one was written"), std::string::npos)
        << run.log;
    ASSERT_EQ(run.lines.size(), 4u) << run.log;
    engine::Settings& kept = Reopen();
    EXPECT_EQ(kept.GetInt(keys::Coins), Printed(run.lines[2]));
    EXPECT_GT(kept.GetInt(keys::Coins), kStoredCoins);
    EXPECT_EQ(kept.GetInt(keys::MapUnlockedLevels(1)), 1);
    EXPECT_EQ(kept.GetInt(keys::currentTrack), 1);
}

} // namespace
