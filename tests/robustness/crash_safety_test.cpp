// The game killed with SIGKILL at random moments while its car collects coins, then started
// again on the same store: each time the store passes SQLite's integrity check, opens without
// complaint, and holds the last balance the game wrote. VELMORA_CRASH_KILLS sets the count
// (scripts/crash-test runs 200).
//
// The game prints "Coins" at the end of every frame. A kill lands after the last frame whose
// line arrived and before the next line, so the balance read at restart must lie between the
// one printed last and the one that next frame would have printed; a headless race is the
// same every time, so a run killed nowhere gives those values.

#include "game_process.h"
#include "platform/settings/raw_database.h"
#include "support/settings_fixture.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <random>

namespace {

using testing_support::GameRun;
using testing_support::RunGame;

constexpr int kDefaultKills = 20;
constexpr int kRaceFrames = 60 * 45; // level 1 is won within 45 s of game
constexpr int kLongestJitterMicroseconds = 500;
constexpr std::string_view kCoinsLine = "Coins = ";

std::string CoinScript() {
    std::string script = "scene Track1\nautopilot on\n";
    for (int frame = 0; frame < kRaceFrames; ++frame) {
        script += "print pref Coins int\nframes 1\n";
    }
    return script;
}

const std::string kReadCoins = "print pref Coins int\n";

std::vector<int> Coins(const GameRun& run) {
    std::vector<int> coins;
    for (const std::string& line : run.lines) {
        int value = 0;
        if (line.starts_with(kCoinsLine)) {
            std::from_chars(line.data() + kCoinsLine.size(), line.data() + line.size(), value);
            coins.push_back(value);
        }
    }
    return coins;
}

int KillsToRun() {
    const char* text = std::getenv("VELMORA_CRASH_KILLS");
    return text != nullptr ? std::atoi(text) : kDefaultKills;
}

class CrashSafetyTest : public SettingsFixture {
protected:
    // The coins gained by the end of each frame of a race nobody interrupts.
    void RaceUninterrupted() {
        const auto directory = Directory() / "uninterrupted";
        std::filesystem::create_directory(directory);
        const std::vector<int> coins = Coins(RunGame(directory, CoinScript()));
        ASSERT_FALSE(coins.empty());
        for (int value : coins) {
            gained_.push_back(value - coins.front());
        }
        for (size_t i = 1; i < gained_.size(); ++i) {
            if (gained_[i] != gained_[i - 1]) {
                pickupFrames_.push_back(static_cast<int>(i));
            }
        }
        ASSERT_GE(pickupFrames_.size(), 2u) << "the race collects too few coins to interrupt";
    }
    // Half the kills at any frame while coins are collected, half as a frame with a pickup
    // begins, so that some land while the store is written; returns the lines to wait for.
    int KillMoment(std::mt19937& random) const {
        if (std::bernoulli_distribution()(random)) {
            return std::uniform_int_distribution<int>(pickupFrames_.front(),
                                                      pickupFrames_.back())(random);
        }
        const size_t pick =
            std::uniform_int_distribution<size_t>(0, pickupFrames_.size() - 1)(random);
        return pickupFrames_[pick];
    }
    // Kills the race once `lines` lines have arrived, a little later; returns the balance
    // printed last and the one the next frame would have printed.
    std::pair<int, int> KilledRace(int lines, std::mt19937& random) {
        std::uniform_int_distribution<int> jitter(0, kLongestJitterMicroseconds);
        const GameRun run = RunGame(Directory(), CoinScript(), [&](const auto& seen) {
            if (static_cast<int>(seen.size()) < lines) {
                return false;
            }
            usleep(static_cast<useconds_t>(jitter(random)));
            return true;
        });
        EXPECT_TRUE(run.killed);
        ExpectQuiet(run);
        const std::vector<int> coins = Coins(run);
        const size_t last = coins.size() - 1;
        for (size_t i = 0; i <= last; ++i) {
            EXPECT_EQ(coins[i] - coins.front(), gained_[i]) << "the race went differently";
        }
        return {coins[last], coins.front() + gained_[std::min(last + 1, gained_.size() - 1)]};
    }
    // What a restart finds: an intact store, opened without complaint.
    int Restart() {
        EXPECT_EQ(RawDatabase(StoreFile()).Text("PRAGMA integrity_check"), "ok");
        const GameRun run = RunGame(Directory(), kReadCoins);
        EXPECT_EQ(run.exitCode, 0);
        ExpectQuiet(run);
        const std::vector<int> coins = Coins(run);
        return coins.empty() ? -1 : coins.front();
    }
    static void ExpectQuiet(const GameRun& run) {
        EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
    }

    std::vector<int> gained_;
    std::vector<int> pickupFrames_; // indices into gained_
};

TEST_F(CrashSafetyTest, EveryKillKeepsTheLastCoinsWritten) {
    RaceUninterrupted();
    ASSERT_FALSE(HasFatalFailure());
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    const int kills = KillsToRun();
    int insidePickupFrames = 0;
    int survived = 0;
    for (int kill = 1; kill <= kills && !HasFailure(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill) + " of seed " + std::to_string(seed));
        const auto [printed, next] = KilledRace(KillMoment(random), random);
        const int stored = Restart();
        EXPECT_GE(stored, printed);
        EXPECT_LE(stored, next);
        insidePickupFrames += next != printed ? 1 : 0;
        survived += HasFailure() ? 0 : 1;
    }
    std::cout << "[crash] " << survived << " of " << kills << " kills survived (seed " << seed
              << "), " << insidePickupFrames << " in a frame that picked up coins\n";
}

} // namespace
