// Every track and level can be won: the autopilot, holding gas and jumping when stuck, reaches
// the race end within the level's bound of game time. Each level is raced in a different car.

#include "race_fixture.h"

#include "race/game_manager.h"
#include "race/random_index.h"
#include "scenes/cars/car_table.h"
#include "scenes/race/track_table.h"

#include <iostream>

namespace {

using testing_support::RaceFixture;

// Game seconds from the opening of the race scene to the race end, per level (1 to 8). The
// player has race power from 4.5 s on and tops out at 22 m/s; hills, climbs, kickers and the
// items take the rest. Slowest runs measured, day: 18.4, 22.6, 26.9, 35.4, 43.5, 50.2, 64.2,
// 78.0 s; night: 19.7, 24.4, 28.1, 38.7, 41.4, 53.6, 55.5, 66.1 s. Each bound leaves a fifth or
// more on top. The opponents are drawn from a seed per level, so every run is the same.
constexpr std::array<double, scenes::kLevelsPerTrack> kDayBounds{40, 45, 55, 60, 70, 80, 90, 100};
constexpr std::array<double, scenes::kLevelsPerTrack> kNightBounds{45, 50, 60, 65, 75, 85, 95, 105};

constexpr int kLevelsPerTrackSeed = 100;

class AllLevelsTest : public RaceFixture, public ::testing::WithParamInterface<int> {};

TEST_P(AllLevelsTest, TheAutopilotWinsEveryLevelInTime) {
    const scenes::TrackInfo& track = scenes::TrackFor(GetParam());
    const auto& bounds = track.Nigh_Mode ? kNightBounds : kDayBounds;
    const int cars = static_cast<int>(scenes::CarTable().size());
    for (int level = 0; level < scenes::kLevelsPerTrack; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        Store().SetInt(keys::currentTrack, track.number);
        Store().SetInt(keys::SelectedLevel, level);
        Store().SetInt(keys::SelectedCar, level % cars);
        SeedRandomIndex(static_cast<uint32_t>(track.number * kLevelsPerTrackSeed + level));
        Autopilot autopilot(h.engine, ui);
        h.engine.AddSystem(autopilot);
        autopilot.SetOn(true);
        const double opened = Open(std::string(track.scene));
        const GameManager* manager =
            h.engine.FindWithTag(GameManager::kTag)->GetComponent<GameManager>();
        const bool won =
            RunUntil([&] { return manager->Finished; }, static_cast<int>(bounds[level] * 60));
        const double seconds = h.engine.time().time - opened;
        std::cout << "[levels] " << track.scene << " level " << level + 1 << ": "
                  << (won ? "won in " : "not won after ") << seconds << " s\n";
        EXPECT_TRUE(won);
        autopilot.SetOn(false);
        h.engine.RemoveSystem(autopilot);
    }
}

INSTANTIATE_TEST_SUITE_P(Tracks, AllLevelsTest, ::testing::Range(1, 7),
                         [](const auto& info) { return "Track" + std::to_string(info.param); });

} // namespace
