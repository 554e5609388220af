// The game started headless on a store holding a value out of range (of the game or of 32
// bits), of the wrong kind or at the edge of its range: it races to the finish with the autopilot,
// leaves through Next Level, chooses the next race on the menus and races again, falls back to a
// valid value, says so in the log and exits 0.

#include "game_process.h"
#include "platform/settings/raw_database.h"
#include "support/settings_fixture.h"

#include "state/keys.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

using testing_support::RunGame;

struct BadValue {
    const char* name;
    std::function<void(engine::Settings&)> store;
    const char* logged; // empty: nothing reads the value in a race
    // Printed at the end: what the game left in the store.
    const char* after;
    // When set, the "Coins" the store holds once the game has exited.
    std::optional<int32_t> coins = std::nullopt;
    // When set, run on the store afterwards: values no 32-bit setter can write.
    const char* sql = nullptr;
};

// Names the case in the test list.
void PrintTo(const BadValue& value, std::ostream* out) {
    *out << value.name;
}

// A win of level 1 on track 1 records level 2 as chosen and open.
const char* const kWonLevelOne = "SelectedLevel = 1\nMap1UnlockedLevels = 1";

const BadValue kBadValues[] = {
    {"CarTooHigh", [](auto& s) { s.SetInt(keys::SelectedCar, 99); },
     "SelectedCar 99 is not a car of this race; car 0 is used", kWonLevelOne},
    {"CarNegative", [](auto& s) { s.SetInt(keys::SelectedCar, -1); },
     "SelectedCar -1 is not a car of this race; car 0 is used", kWonLevelOne},
    {"LevelTooHigh", [](auto& s) { s.SetInt(keys::SelectedLevel, 12); },
     "SelectedLevel 12 is not a level of this track; level 1 is raced", kWonLevelOne},
    // The win records nothing: the track of the progress keys is unknown.
    // After it the level screen opens no level; the track screen chooses track 1 again.
    {"TrackTooHigh", [](auto& s) { s.SetInt(keys::currentTrack, 42); },
     "currentTrack 42 is not a track; no level is opened",
     "SelectedLevel = 0\nMap1UnlockedLevels = 0"},
    // Only the car selection reads the list, on the way to the second race: it keeps what parses.
    {"UnlockedCarsMalformed", [](auto& s) { s.SetString(keys::UnlockedCars, "x,,3"); },
     "UnlockedCars: 3", kWonLevelOne},
    {"CoinsAsString", [](auto& s) { s.SetString(keys::Coins, "lots"); },
     "The setting \"Coins\" is not stored as an int; its default is used.", kWonLevelOne},
    {"LevelAsFloat", [](auto& s) { s.SetFloat(keys::SelectedLevel, 2.5f); },
     "The setting \"SelectedLevel\" is not stored as an int; its default is used.", kWonLevelOne},
    // Beyond 32 bits: once read as the low bits (level 3, a negative balance).
    {"LevelBeyond32Bits", [](auto& s) { s.SetInt(keys::SelectedLevel, 0); },
     "The setting \"SelectedLevel\" holds 4294967298, which is not a 32-bit int; its default is "
     "used.",
     kWonLevelOne, std::nullopt,
     "UPDATE settings SET value = 4294967298 WHERE key = 'SelectedLevel'"},
    {"CoinsBeyond32Bits", [](auto& s) { s.SetInt(keys::Coins, 0); },
     "The setting \"Coins\" holds 3000000000, which is not a 32-bit int; its default is used.",
     kWonLevelOne, std::nullopt, "UPDATE settings SET value = 3000000000 WHERE key = 'Coins'"},
    {"CoinsNegative", [](auto& s) { s.SetInt(keys::Coins, -500); },
     "Coins -500 is below 0; 0 is used", kWonLevelOne},
    // Once kept every win from opening the next level.
    {"UnlockedLevelsNegative", [](auto& s) { s.SetInt(keys::MapUnlockedLevels(1), -3); },
     "Map1UnlockedLevels -3 is not a level index (0 to 7); 0 is used", kWonLevelOne},
    // Every pickup would pass the largest int; the balance stops there.
    {"CoinsNearMaximum", [](auto& s) { s.SetInt(keys::Coins, 2147483600); }, "", kWonLevelOne,
     std::numeric_limits<int32_t>::max()},
};

// Level 1 is won within 45 s of game; the win panel shows 3 s after the finish. The second
// race is chosen on the menus (track 1, level 1, car 0), behind 5 s of race loading.
const std::string kRaceTwice = "scene Track1\n"
                               "autopilot on\n"
                               "wait 50\n"
                               "print object YouWin active\n"
                               "print pref SelectedLevel int\n"
                               "print pref Map1UnlockedLevels int\n"
                               "tap Next Level\n"
                               "wait 1\n"
                               "tap Back\n"
                               "wait 1\n"
                               "tap Track 1\n"
                               "wait 1\n"
                               "tap Level 1\n"
                               "wait 1\n"
                               "tap Play 0\n"
                               "wait 56\n"
                               "print scene\n"
                               "print object YouWin active\n";

class BadStoredValueTest : public SettingsFixture,
                           public ::testing::WithParamInterface<BadValue> {};

TEST_P(BadStoredValueTest, TheGameRacesOnValidValuesAndSaysSo) {
    Store().SetInt(keys::currentTrack, 1); // as the track screen leaves it
    GetParam().store(Store());
    Close();
    if (GetParam().sql) {
        ASSERT_EQ(RawDatabase(StoreFile()).Exec(GetParam().sql), SQLITE_OK);
    }
    const auto run = RunGame(Directory(), kRaceTwice);
    std::string out;
    for (const std::string& line : run.lines) {
        out += line + "\n";
    }
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(out, std::string("YouWin.active = true\n") + GetParam().after +
                       "\nscene = Track1\nYouWin.active = true\n");
    EXPECT_NE(run.log.find(GetParam().logged), std::string::npos) << run.log;
    if (GetParam().coins) {
        EXPECT_EQ(Reopen().GetInt(keys::Coins), *GetParam().coins);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BadStoredValueTest, ::testing::ValuesIn(kBadValues),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
